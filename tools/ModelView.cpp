// ModelView.cpp -- kelvaro-view: renders game content with the engine's own world code
// (reader, normals, materials, sorted display lists) into PNG screenshots, so models can
// be looked at without playing.
//
//   kelvaro-view model FILE.w3d OUTPREFIX [--fit SIZE] [--scale FACTOR] [--inside]
//       Eight views around the model (or, with --inside, outwards from its centre, for
//       the sky), lit from beside the camera. Objects after the first that have no faces
//       are markers: shown as magenta points. Textures come from FILE's ../textures/.
//   kelvaro-view scene GAMEFOLDER OUTPREFIX
//       The play screen at the start of a game, loaded and drawn by the game's own code
//       (LoadAssetFiles, NewGame, DrawScene): with and without the laser firing at a fly,
//       with a smoke puff; plus overviews with the spawn points and the start position,
//       and the three fly frames up close.
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine/Ombrix.h"
#include "game/draw/DrawScreens.h"
#include "game/draw/LoadAssets.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/Simulation.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Random.h"
#include "renderkit/GLContext.h"
#include "renderkit/Textures.h"
#include "tools/ViewShots.h"
#include "util/Geometry.h"
#include "world/T3DWorld.h"

namespace {

constexpr int ExitUsage = 2;

TBounds Bounds(const TWorld3D& W) {
    TBounds b;
    for (const T3DObject& o : W.FObjects)
        for (const TVertex& v : o.FVertices) {
            TVector3 p = MakeVector((v.FX + o.FX) / 100, (v.FY + o.FY) / 100, (v.FZ + o.FZ) / 100);
            b.Min =
                MakeVector(std::min(b.Min.x, p.x), std::min(b.Min.y, p.y), std::min(b.Min.z, p.z));
            b.Max =
                MakeVector(std::max(b.Max.x, p.x), std::max(b.Max.y, p.y), std::max(b.Max.z, p.z));
        }
    return b;
}

// Deletes the objects after the first, as the game does with the building's markers, and
// returns their positions in world units after scaling by Scale.
std::vector<TVector3> TakeMarkers(TWorld3D& W, float Scale) {
    std::vector<TVector3> points;
    for (int i = W.FObjectCount - 1; i >= 1; --i) {
        const T3DObject& o = W.FObjects[i];
        points.push_back(MakeVector(o.FX / 100 * Scale, o.FY / 100 * Scale, o.FZ / 100 * Scale));
        W.DeleteObject(uint16_t(i));
    }
    return points;
}

std::string ParentFolder(const std::string& Path) {
    return std::filesystem::absolute(Path).parent_path().string() + "/";
}

int ModelViews(int argc, char** argv) {
    if (argc < 4) return ExitUsage;
    std::string file = argv[2], prefix = argv[3];
    float fit = 0, scale = 1;
    bool inside = false;
    for (int i = 4; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--fit" && i + 1 < argc)
            fit = std::strtof(argv[++i], nullptr);
        else if (a == "--scale" && i + 1 < argc)
            scale = std::strtof(argv[++i], nullptr);
        else if (a == "--inside")
            inside = true;
        else
            return ExitUsage;
    }
    TextureFolder =
        (std::filesystem::absolute(file).parent_path().parent_path() / "textures").string() + "/";
    TViewWindow window;
    TWorld3D world;
    world.LoadFromFile(file);
    if (world.FObjectCount == 0) throw std::runtime_error(file + ": no objects");
    if (scale != 1) world.FObjects[0].Scale(scale, scale, scale);
    if (fit > 0) world.FObjects[0].FitToSize(fit);
    std::vector<TVector3> markers = TakeMarkers(world, scale);
    TBounds b = Bounds(world);
    uint32_t list = 0;
    world.BuildDisplayList(list, true);
    std::cout << file << ": " << world.FObjects[0].FFaceCount << " faces, size "
              << b.Max.x - b.Min.x << " x " << b.Max.y - b.Min.y << " x " << b.Max.z - b.Min.z
              << " world units\n";
    const TVector3 c = inside ? MakeVector(0, 0, 0) : b.Centre();
    const float distance = inside ? 1.0f : b.Size() * 1.5f;
    struct TView {
        const char* Name;
        float Azimuth, Elevation; // degrees; azimuth 0 looks from +z towards -z
    };
    // Named by the side the camera is on: "pz" sees the model from +z (a craft's nose,
    // a fly's tail), "mz" from -z, and so on.
    const TView views[] = {{"pz", 0, 20},   {"pz_px", 45, 25}, {"px", 90, 20}, {"mz_px", 135, 25},
                           {"mz", 180, 20}, {"mx", 270, 20},   {"top", 0, 85}, {"below", 30, -35}};
    for (const TView& v : views) {
        const float az = v.Azimuth * 3.14159265f / 180, el = v.Elevation * 3.14159265f / 180;
        TVector3 dir =
            MakeVector(std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el));
        TVector3 eye =
            MakeVector(c.x + dir.x * distance, c.y + dir.y * distance, c.z + dir.z * distance);
        glClearColor(0.3f, 0.38f, 0.48f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (inside) // from the centre towards that side
            LookAt(c, MakeVector(c.x + dir.x, c.y + dir.y, c.z + dir.z));
        else
            LookAt(eye, c);
        // Lit from above and beside the camera, so every face the camera sees gets light.
        PlaceLight(MakeVector(c.x + (dir.x + dir.z) * distance * 2, c.y + distance * 2,
                              c.z + (dir.z - dir.x) * distance * 2));
        glCallList(list);
        DrawPoints(markers, b.Size() / 150, 1, 0, 1);
        SaveShot(prefix + "_" + v.Name + ".png");
    }
    return 0;
}

// What the scene command asks of the game's host: nothing (the display mode stays).
class TNoHost : public TGameHost {
public:
    void ChangeDisplayMode(int, int) override {}
    void CloseMainForm() override {}
};

// The game's window component on a hidden form of the shot's size, initialized as the
// form's view is: the game's projection and fixed GL state, lighting on.
struct TSceneView {
    TApplication Application;
    std::unique_ptr<TForm> Form;
    std::unique_ptr<TOmbrix> View;

    TSceneView() {
        Application.Pacer.Enabled = false;
        Form = std::make_unique<TForm>();
        Form->SetClientSize(ShotWidth, ShotHeight);
        View = std::make_unique<TOmbrix>(Form.get());
        View->SetParent(Form.get());
        View->SetLighting(true);
        if (!View->Initialize()) throw std::runtime_error("no GL context");
        View->CameraZ = 0;
    }
    ~TSceneView() {
        View.reset();
        Form.reset();
    }
};

// One frame of the play screen as the form draws it.
void DrawPlay(const TGameState& Game, const TGameAssets& Assets, TOmbrix& View) {
    View.ClearScreen();
    glLoadIdentity();
    DrawScene(Game, Assets, View);
}

// The game's world (light, sky, building) seen from Eye.
void DrawBackdrop(const TGameAssets& Assets, TOmbrix& View, const TVector3& Eye,
                  const TVector3& Target) {
    View.ClearScreen();
    LookAt(Eye, Target);
    DrawWorld(Assets, View);
}

int SceneViews(int argc, char** argv) {
    if (argc != 4) return ExitUsage;
    std::string folder = ParentFolder(std::string(argv[2]) + "/.");
    std::string prefix = argv[3];
    TSceneView scene;
    TOmbrix& view = *scene.View;
    // The game's own loading and start of a game, on a fixed seed so shots repeat.
    SetRandomizeSource([] { return 1u; });
    TGameState game;
    TGameAssets assets;
    game.ExeDir = folder;
    TextureFolder = folder + "textures/";
    LoadAssetFiles(game, assets, view);
    TNoHost host;
    NewGame(game, host);
    SetRandomizeSource(nullptr);

    DrawPlay(game, assets, view);
    SaveShot(prefix + "_start.png");
    // Firing at a fly just ahead of the craft, in mid-beat, with a puff where the beam
    // meets it.
    const TVector3 p = game.Player.Position;
    if (game.FlyCount < MaxFlies) {
        TFly& fly = game.Flies[game.FlyCount++];
        fly.Position = MakeVector(p.x - 0.9f, p.y - 0.05f, p.z + 0.12f);
        fly.Heading = 200;
        fly.Frame = 1;
        fly.Moving = false;
    }
    game.Player.Firing = true;
    AddSmoke(game, p.x - 0.9f, p.y, p.z, 0.6f);
    DrawPlay(game, assets, view);
    SaveShot(prefix + "_firing.png");

    // Overviews with the flies' spawn points (magenta) and the start (green).
    const std::vector<TVector3> spawns(game.SpawnPoints, game.SpawnPoints + game.SpawnPointCount);
    const TVector3 eyes[] = {MakeVector(40, 30, -40), MakeVector(-40, 30, 40)};
    for (int k = 0; k < 2; ++k) {
        DrawBackdrop(assets, view, eyes[k], MakeVector(0, 8, 0));
        DrawPoints(spawns, 0.35f, 1, 0, 1);
        DrawPoints({p}, 0.5f, 0, 1, 0);
        SaveShot(prefix + "_overview" + std::to_string(k + 1) + ".png");
    }
    // A resting fly up close on the landing pad, and the same in flight.
    for (int k = 0; k < 3; ++k) {
        const TVector3 fly = MakeVector(11, 7.3f, -12);
        DrawBackdrop(assets, view, MakeVector(fly.x + 0.35f, fly.y + 0.25f, fly.z + 0.3f), fly);
        glPushMatrix();
        glTranslatef(fly.x, fly.y, fly.z);
        glRotatef(-30 - 90, 0, 1, 0); // heading 30 degrees
        glCallList(assets.FlyLists[k]);
        glPopMatrix();
        SaveShot(prefix + "_fly" + std::to_string(k + 1) + ".png");
    }
    return 0;
}

void PrintUsage() {
    std::cerr
        << "usage:\n"
           "  kelvaro-view model FILE.w3d OUTPREFIX [--fit SIZE] [--scale FACTOR] [--inside]\n"
           "  kelvaro-view scene GAMEFOLDER OUTPREFIX\n";
}

} // namespace

int main(int argc, char** argv) {
    SetMessageHandler([](const std::string& text) { std::cerr << text << "\n"; });
    std::string command = argc > 1 ? argv[1] : "";
    try {
        int result = ExitUsage;
        if (command == "model")
            result = ModelViews(argc, argv);
        else if (command == "scene")
            result = SceneViews(argc, argv);
        if (result == ExitUsage) PrintUsage();
        return result;
    } catch (const std::exception& e) {
        std::cerr << "kelvaro-view: " << e.what() << "\n";
        return 1;
    }
}
