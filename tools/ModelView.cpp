// ModelView.cpp -- kelvaro-view: renders game content with the engine's own world code
// (reader, normals, materials, sorted display lists) into PNG screenshots, so models can
// be looked at without playing.
//
//   kelvaro-view model FILE.w3d OUTPREFIX [--fit SIZE] [--scale FACTOR] [--inside]
//       Eight views around the model (or, with --inside, outwards from its centre, for
//       the sky), lit from beside the camera. Objects after the first that have no faces
//       are markers: shown as magenta points. Textures come from FILE's ../textures/.
//   kelvaro-view scene GAMEFOLDER OUTPREFIX
//       The play screen at the start of a game, loaded and drawn as the game does it:
//       sky, building, resting flies at the markers, the craft, with and without its
//       laser, a smoke puff; plus an overview with the markers and the start position.
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/core/MessageBox.h"
#include "renderkit/GLContext.h"
#include "renderkit/Textures.h"
#include "tools/ViewShots.h"
#include "util/Geometry.h"
#include "world/T3DWorld.h"

namespace {

constexpr int ExitUsage = 2;
const TVector3 StartPosition = MakeVector(10, 26, -6);
const TVector3 GameLight = MakeVector(30, 10, 0);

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

struct TGameAssets {
    uint32_t Sky = 0, Base = 0, Craft = 0, Fly[3] = {}, Quad = 0, Laser = 0, Smoke = 0;
    std::vector<TVector3> Markers;
};

TGameAssets LoadGameAssets(const std::string& Folder) {
    TGameAssets a;
    TextureFolder = Folder + "textures/";
    LoadTexture(Folder + "textures/laser.jpg", a.Laser, 0, "");
    LoadTexture(Folder + "textures/savu.png", a.Smoke, 1, "");
    BuildQuadList(a.Quad, true, false, true, false);
    TWorld3D base(Folder + "objects/kelvaro.w3d");
    base.FObjects.at(0).Scale(20, 20, 20);
    a.Markers = TakeMarkers(base, 20);
    base.BuildDisplayList(a.Base, true);
    TWorld3D scratch;
    scratch.LoadFromFile(Folder + "objects/Defender.w3d");
    scratch.FObjects.at(0).FitToSize(10);
    scratch.BuildDisplayList(a.Craft, true);
    for (int k = 0; k < 3; ++k) {
        scratch.LoadFromFile(Folder + "objects/Fly" + std::to_string(k + 1) + ".w3d");
        scratch.FObjects.at(0).FitToSize(20);
        scratch.BuildDisplayList(a.Fly[k], true);
    }
    TWorld3D sky(Folder + "objects/taivas.w3d");
    sky.BuildDisplayList(a.Sky, true);
    return a;
}

// The play screen at the start of a game, as the game's scene drawing does it.
void DrawStart(const TGameAssets& a, bool Firing) {
    // The craft looks along -x: rows are its x, y (up) and z (forward) axes.
    TMatrix4 m;
    const float rows[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        m[i] = rows[i];
    TMatrix4 inverse = m;
    InvertMatrix(inverse);
    const TVector3 p = StartPosition;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, -0.032f, 0);
    glTranslatef(0, 0, -0.2f);
    glRotatef(180, 0, 1, 0);
    glMultMatrixf(inverse.m);
    glTranslatef(-p.x, -p.y, -p.z);
    PlaceLight(GameLight);
    glPushMatrix();
    glScalef(20, 20, 20);
    glCallList(a.Sky);
    glPopMatrix();
    glCallList(a.Base);
    for (size_t i = 0; i < a.Markers.size(); ++i) { // resting flies show frame 0
        glPushMatrix();
        glTranslatef(a.Markers[i].x, a.Markers[i].y, a.Markers[i].z);
        glRotatef(-float(i) * 47 - 90, 0, 1, 0);
        glCallList(a.Fly[0]);
        glPopMatrix();
    }
    // A fly just ahead of the craft, in mid-beat.
    glPushMatrix();
    glTranslatef(p.x - 0.9f, p.y - 0.05f, p.z + 0.12f);
    glRotatef(-200 - 90, 0, 1, 0);
    glCallList(a.Fly[1]);
    glPopMatrix();
    glPushMatrix();
    glTranslatef(p.x, p.y, p.z);
    glMultMatrixf(m.m);
    glCallList(a.Craft);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_LIGHTING);
    if (Firing) {
        glBindTexture(GL_TEXTURE_2D, a.Laser);
        glTranslatef(0, 0, 5);
        glScalef(0.03f, 0, 5);
        glRotatef(90, 1, 0, 0);
        glColor3f(1, 1, 1);
        glCallList(a.Quad);
    }
    glPopMatrix();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (Firing) { // a puff where the beam meets the fly
        glBindTexture(GL_TEXTURE_2D, a.Smoke);
        glDepthMask(GL_FALSE);
        glPushMatrix();
        glTranslatef(p.x - 0.9f, p.y, p.z);
        glColor4f(0.5f, 0.5f, 0.5f, 0.6f);
        glRotatef(float(-AngleFromPoints(p.x - 0.9f, p.z, p.x, p.z) - 90), 0, 1, 0);
        glScalef(0.2f, 0.2f, 0.2f);
        glCallList(a.Quad);
        glPopMatrix();
        glDepthMask(GL_TRUE);
    }
    glEnable(GL_LIGHTING);
}

int SceneViews(int argc, char** argv) {
    if (argc != 4) return ExitUsage;
    std::string folder = ParentFolder(std::string(argv[2]) + "/.");
    std::string prefix = argv[3];
    TViewWindow window;
    TGameAssets a = LoadGameAssets(folder);
    glClearColor(0, 0, 0, 1);
    DrawStart(a, false);
    SaveShot(prefix + "_start.png");
    DrawStart(a, true);
    SaveShot(prefix + "_firing.png");
    // Overviews with the markers (magenta) and the start (green), in the game's light.
    const TVector3 eyes[] = {MakeVector(40, 30, -40), MakeVector(-40, 30, 40)};
    for (int k = 0; k < 2; ++k) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        LookAt(eyes[k], MakeVector(0, 8, 0));
        PlaceLight(GameLight);
        glPushMatrix();
        glScalef(20, 20, 20);
        glCallList(a.Sky);
        glPopMatrix();
        glCallList(a.Base);
        DrawPoints(a.Markers, 0.35f, 1, 0, 1);
        DrawPoints({StartPosition}, 0.5f, 0, 1, 0);
        SaveShot(prefix + "_overview" + std::to_string(k + 1) + ".png");
    }
    // A resting fly up close on the landing pad, and the same in flight.
    for (int k = 0; k < 3; ++k) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const TVector3 fly = MakeVector(11, 7.3f, -12);
        LookAt(MakeVector(fly.x + 0.35f, fly.y + 0.25f, fly.z + 0.3f), fly);
        PlaceLight(GameLight);
        glCallList(a.Base);
        glPushMatrix();
        glTranslatef(fly.x, fly.y, fly.z);
        glRotatef(-30 - 90, 0, 1, 0); // heading 30 degrees
        glCallList(a.Fly[k]);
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
