// BuildingParts.h -- the structures of the base building, each added to one mesh in world
// units (the building model scales the whole to file units at the end). The ground plate's
// top is at y = GroundTop; the site spans x and z from -18 to 18.
#pragma once
#include "content/Shapes.h"

// Material numbers of the building; the see-through ones come last so that the game's
// sorted display list draws them after everything opaque.
enum EBuildingMaterial {
    MatConcrete,
    MatPanels,
    MatWindows,
    MatHazard,
    MatDarkMetal,
    MatLamp,
    MatBeacon,
    MatGrating,
    MatLattice,
    MatGlass,
    BuildingMaterialCount
};

constexpr double GroundTop = 1.5;

void AddGround(TMeshBuilder& B);
// The hangar along x with its through passage, vaulted roof and portal frames.
void AddHangar(TMeshBuilder& B);
// The round control tower at the north-west corner with its glass room and mast.
void AddControlTower(TMeshBuilder& B);
// The landing pad on pillars at the north-east and the bridge to the control tower.
void AddLandingPad(TMeshBuilder& B);
// The office tower at the south-east with its roof masts.
void AddOfficeTower(TMeshBuilder& B);
// The radar tower at the south-west with its dish, and the sky bridge to the office tower.
void AddRadarTower(TMeshBuilder& B);
// Two spherical tanks on legs west of the hangar, piped into its wall.
void AddTanks(TMeshBuilder& B);

// A vertical sheet from (X0, Z0) to (X1, Z1) between heights Bottom and Top, seen from both
// sides: t runs from 0 at the top to 1 at the bottom, s counts panels of PanelWidth.
void AddFence(TMeshBuilder& B, int Material, double X0, double Z0, double X1, double Z1,
              double Bottom, double Top, double PanelWidth);
// A mast of a rod with cross bars and a glowing beacon on top.
void AddMast(TMeshBuilder& B, const TVec3& Foot, double Height, double Radius);
