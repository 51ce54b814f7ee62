// GLObjectsTest.cpp -- the component's scene objects and their pass on a real context:
// draw order, distance culling, OnDraw objects, the state the pass switches, sprites,
// models and their texture modes, and loading the component's animations.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/GLObjects.h"
#include "engine/Ombrix.h"
#include "support/GLFeedback.h"
#include "support/GLTestContext.h"
#include "support/ImageWriters.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "util/FileSearch.h"

namespace {

using GLObjects = SceneTest;

const std::string DataFolder = std::string(KELVARO_TEST_DATA) + "/w3d/";

// An object that only records that the pass reached it, and what GL looked like then.
struct TProbe {
    int Calls = 0;
    TObject* Sender = nullptr;
    bool Lighting = false;
    GLint PolygonMode[2] = {0, 0};
    GLint BlendDst = 0;
    GLint StackDepth = 0;
    float Colour[4] = {0, 0, 0, 0};
    float Modelview[16] = {};

    TGLObject& On(TOmbrix& Ombrix, float Order) {
        TGLObject& O = Ombrix.AddObject<TGLObject>();
        O.SetDrawOrder(Order);
        O.OnDraw = [this](TObject* S) {
            ++Calls;
            Sender = S;
            Lighting = glIsEnabled(GL_LIGHTING);
            glGetIntegerv(GL_POLYGON_MODE, PolygonMode);
            glGetIntegerv(GL_BLEND_DST, &BlendDst);
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &StackDepth);
            glGetFloatv(GL_CURRENT_COLOR, Colour);
            glGetFloatv(GL_MODELVIEW_MATRIX, Modelview);
        };
        return O;
    }
};

TEST_F(GLObjects, EachSettingOfDrawOrderResorts) {
    TGLObject& A = Ombrix->AddObject<TGLObject>();
    A.SetDrawOrder(2);
    TGLObject& B = Ombrix->AddObject<TGLObject>();
    B.SetDrawOrder(2);
    TGLObject& C = Ombrix->AddObject<TGLObject>();
    C.SetDrawOrder(1);
    ASSERT_EQ(Ombrix->ObjectCount(), 3);
    EXPECT_EQ(Ombrix->Objects(0), &C);
    EXPECT_EQ(Ombrix->Objects(1), &A);
    EXPECT_EQ(Ombrix->Objects(2), &B);
    EXPECT_EQ(A.Engine, Ombrix.get());

    // An object with no component only keeps its value.
    TGLObject Loose(nullptr);
    Loose.SetDrawOrder(-1);
    EXPECT_EQ(Loose.DrawOrder(), -1);
    EXPECT_EQ(Ombrix->ObjectCount(), 3);
}

TEST_F(GLObjects, NewObjectsHaveTheirDefaults) {
    const TGLModel& M = Ombrix->AddObject<TGLModel>();
    EXPECT_EQ(M.ColorR + M.ColorG + M.ColorB + M.ColorA, 4);
    EXPECT_EQ(M.ScaleX + M.ScaleY + M.ScaleZ, 3);
    EXPECT_TRUE(M.Visible);
    EXPECT_FALSE(M.Additive);
    EXPECT_EQ(M.X + M.Y + M.Z + M.AngleX + M.AngleY + M.AngleZ + M.DrawOrder(), 0);
    EXPECT_EQ(M.Mode, 0);
    EXPECT_EQ(M.Texture + M.DisplayList, 0u);
    EXPECT_FALSE(M.Wireframe);
}

struct TCullCase {
    float X, Y, Z;
    bool Visible;
    float CameraX, CameraY, Distance;
    bool Drawn;
};

class GLObjectsCull : public SceneTest, public testing::WithParamInterface<TCullCase> {};

TEST_P(GLObjectsCull, DrawnWhenVisibleAndNearerThanRenderDistanceInXY) {
    const TCullCase& C = GetParam();
    TProbe Probe;
    TGLObject& O = Probe.On(*Ombrix, 0);
    O.X = C.X;
    O.Y = C.Y;
    O.Z = C.Z;
    O.Visible = C.Visible;
    Ombrix->CameraX = C.CameraX;
    Ombrix->CameraY = C.CameraY;
    Ombrix->RenderDistance = C.Distance;
    Ombrix->RenderObjects();
    EXPECT_EQ(Probe.Calls, C.Drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GLObjectsCull,
                         testing::Values(TCullCase{3, 0, 50, true, 0, 0, 4, true}, // z ignored
                                         TCullCase{4, 0, 0, true, 0, 0, 4, false}, // strictly less
                                         TCullCase{0, -3.99f, 0, true, 0, 0, 4, true},
                                         TCullCase{2.83f, 2.83f, 0, true, 0, 0, 4, false},
                                         TCullCase{0, 0, 0, false, 0, 0, 4, false},
                                         TCullCase{13, 0, 0, true, 10, 0, 4, true},
                                         TCullCase{10, 4, 0, true, 10, 0, 4, false},
                                         TCullCase{0, 0, 0, true, 0, 0, 0, false}));

TEST_F(GLObjects, NothingIsDrawnWithoutAView) {
    TProbe Probe;
    Probe.On(*Ombrix, 0);
    Ombrix->Finalize(); // frees the objects too
    EXPECT_EQ(Ombrix->ObjectCount(), 0);
    TProbe Later;
    Later.On(*Ombrix, 0);
    Ombrix->RenderObjects();
    EXPECT_EQ(Later.Calls, 0);
}

TEST_F(GLObjects, OnDrawGetsOnlyTheCameraWithFillAndNormalBlending) {
    TGLModel& Wire = Ombrix->AddObject<TGLModel>();
    Wire.Wireframe = true;
    Wire.DisplayList = SquareList(0.1f);
    TGLObject& Added = Ombrix->AddObject<TGLObject>();
    Added.SetDrawOrder(1);
    Added.Additive = true;
    Added.ColorR = Added.ColorG = Added.ColorB = 0.5f;
    TProbe Probe;
    TGLObject& P = Probe.On(*Ombrix, 2);
    P.ColorR = 0.1f;
    P.X = 1;
    P.AngleZ = 30;
    P.ScaleX = 3;
    Ombrix->CameraX = 0.5f;
    Ombrix->CameraY = 0.25f;
    Ombrix->CameraZ = 1;

    Ombrix->RenderObjects();
    ASSERT_EQ(Probe.Calls, 1);
    EXPECT_EQ(Probe.Sender, Ombrix.get()); // the component, not the object
    EXPECT_EQ(Probe.PolygonMode[0], GL_FILL);
    EXPECT_EQ(Probe.BlendDst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(Probe.StackDepth, 3);         // camera and object pushes
    EXPECT_FLOAT_EQ(Probe.Colour[0], 0.5f); // left from the object before
    const float Camera[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5f, -0.25f, -1, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(Probe.Modelview[i], Camera[i]) << i;

    // Afterwards everything the pass switched is back.
    GLint Mode[2] = {0, 0}, Dst = 0, Depth = 0;
    glGetIntegerv(GL_POLYGON_MODE, Mode);
    glGetIntegerv(GL_BLEND_DST, &Dst);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &Depth);
    EXPECT_EQ(Mode[0], GL_FILL);
    EXPECT_EQ(Dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(Depth, 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// With Lighting on, sprites draw unlit and every other kind lit; with it off, all unlit.
// A probe right after the object sees what the pass left.
enum class TKind { Sprite, Model, Plain, TileMap };
struct TLightCase {
    bool Lighting;
    TKind Kind;
    bool Lit;
};

class GLObjectsLight : public SceneTest, public testing::WithParamInterface<TLightCase> {};

TEST_P(GLObjectsLight, SpritesUnlitOthersLitWhenLightingIsOn) {
    const TLightCase& C = GetParam();
    Ombrix->SetLighting(C.Lighting);
    // Start from the opposite of what the object wants, so a missing switch shows.
    TGLObject* O = nullptr;
    switch (C.Kind) {
    case TKind::Sprite:
        O = &Ombrix->AddObject<TGLSprite>();
        break;
    case TKind::Model:
        O = &Ombrix->AddObject<TGLModel>();
        break;
    case TKind::Plain:
        O = &Ombrix->AddObject<TGLObject>();
        break;
    case TKind::TileMap:
        O = &Ombrix->AddObject<TGLTileMap>();
        break;
    }
    O->SetDrawOrder(0);
    TProbe Probe;
    Probe.On(*Ombrix, 1);
    Ombrix->RenderObjects();
    ASSERT_EQ(Probe.Calls, 1);
    EXPECT_EQ(Probe.Lighting, C.Lit);
    EXPECT_EQ(bool(glIsEnabled(GL_LIGHTING)), C.Lighting); // put back after the pass
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GLObjectsLight,
    testing::Values(TLightCase{true, TKind::Sprite, false}, TLightCase{true, TKind::Model, true},
                    TLightCase{true, TKind::Plain, true}, TLightCase{true, TKind::TileMap, true},
                    TLightCase{false, TKind::Sprite, false}, TLightCase{false, TKind::Model, false},
                    TLightCase{false, TKind::Plain, false}));

TEST_F(GLObjects, LitObjectAfterASpriteSwitchesLightingBackOn) {
    Ombrix->AddObject<TGLSprite>().SetDrawOrder(0);
    Ombrix->AddObject<TGLObject>().SetDrawOrder(1);
    TProbe Probe;
    Probe.On(*Ombrix, 2);
    Ombrix->RenderObjects();
    EXPECT_TRUE(Probe.Lighting);
}

// Window pixel where world point (X, Y) lands with the camera at the origin.
float WindowX(float X) {
    return 32 + 16 * X;
}

// Bounding box of the polygons GL reports, in window pixels.
struct TBox {
    float Left = 1e9f, Right = -1e9f, Bottom = 1e9f, Top = -1e9f;
};
TBox PolygonBox(const TFeedback& F) {
    TBox B;
    for (const auto& P : F.Polygons)
        for (const TFeedbackVertex& V : P) {
            B.Left = std::min(B.Left, V.X);
            B.Right = std::max(B.Right, V.X);
            B.Bottom = std::min(B.Bottom, V.Y);
            B.Top = std::max(B.Top, V.Y);
        }
    return B;
}

// An animation file with one picture of 64-pixel frames, two across (red, then green).
std::string WriteAnimation(const TTempDir& Dir, const std::string& Folder = "") {
    TBytes RGB(128 * 64 * 3, 0);
    for (int Y = 0; Y < 64; ++Y)
        for (int X = 0; X < 128; ++X)
            RGB[(size_t(Y) * 128 + X) * 3 + (X < 64 ? 0 : 1)] = 255;
    const TBytes Bmp = EncodeBmp(128, 64, RGB);
    Dir.WriteFile(Folder + "pics/sheet.bmp", std::string(Bmp.begin(), Bmp.end()));
    return Dir.WriteFile(Folder + "anim.txt", "1\nsheet.bmp s 0 0 64 0 0\nfalse false\n");
}

TEST_F(GLObjects, SpriteOf64PixelFramesIsPointEightUnitsWide) {
    TTempDir Dir;
    Ombrix->FileName = WriteAnimation(Dir);
    Ombrix->LoadAnimations();
    ASSERT_EQ(Ombrix->AniFile.Count(), 1);
    ASSERT_EQ(Ombrix->AniFile.Pics()[0].Frames.size(), 2u);

    TGLSprite& S = Ombrix->AddObject<TGLSprite>();
    S.X = 1;
    S.Frame = 1;
    const TFeedback F = RecordFeedback([&] { Ombrix->RenderObjects(); });
    const TBox B = PolygonBox(F);
    EXPECT_NEAR(B.Left, WindowX(1 - 0.4f), 1e-3);
    EXPECT_NEAR(B.Right, WindowX(1 + 0.4f), 1e-3);
    EXPECT_NEAR(B.Top - B.Bottom, 0.8f * 16, 1e-3);
    GLint Bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &Bound);
    EXPECT_EQ(GLuint(Bound), Ombrix->AniFile.Pics()[0].Frames[1]);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

    // A picture number that is not a picture draws nothing.
    for (int32_t Anim : {1, -1}) {
        S.Anim = Anim;
        EXPECT_TRUE(RecordFeedback([&] { Ombrix->RenderObjects(); }).Polygons.empty()) << Anim;
    }
}

TEST_F(GLObjects, LoadAnimationsFindsTheFileAndItsSheets) {
    TTempDir Dir;
    const std::string Absolute = WriteAnimation(Dir);
    Ombrix->FileName = Absolute;
    Ombrix->LoadAnimations();
    EXPECT_EQ(Ombrix->FileName, Absolute);
    EXPECT_EQ(Ombrix->AniFile.Count(), 1);
    EXPECT_TRUE(Ombrix->AniFile.TexturesMade());
    EXPECT_TRUE(TestMessages().empty());

    // A name that exists nowhere loads nothing and stays as it is; so does an empty one.
    for (const char* Name : {"no-such-animation.txt", ""}) {
        TOmbrix Other(Form.get());
        Other.FileName = Name;
        Other.LoadAnimations();
        EXPECT_EQ(Other.FileName, Name);
        EXPECT_EQ(Other.AniFile.Count(), 0);
    }
}

// Works in Folder while it lives, then goes back.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const std::string& Folder) {
        if (!getcwd(FSaved, sizeof FSaved) || chdir(Folder.c_str()) != 0)
            ADD_FAILURE() << "cannot work in " << Folder;
    }
    ~TWorkingFolder() { EXPECT_EQ(chdir(FSaved), 0); }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

private:
    char FSaved[4096] = {};
};

TEST_F(GLObjects, RelativeAnimationNameFallsBackToTheProgramFolder) {
    // A file next to the program (the test binary) but not in the working folder.
    const std::string Name = "scene-test-anim-" + std::to_string(getpid()) + ".txt";
    // Picture names keep 16 characters.
    const std::string Sheet = "k" + std::to_string(getpid()) + ".bmp";
    WriteBytes(ExeFolder() + Sheet, EncodeBmp(32, 32, TBytes(32 * 32 * 3, 255)));
    const std::string Text = "1\n" + Sheet + " s 0 0 32 0 0\ntrue false\n";
    WriteBytes(ExeFolder() + Name, TBytes(Text.begin(), Text.end()));
    TTempDir Elsewhere;
    {
        TWorkingFolder Working(Elsewhere.Path());
        Ombrix->FileName = Name;
        Ombrix->LoadAnimations();
        EXPECT_EQ(Ombrix->FileName, ExeFolder() + Name);
        EXPECT_EQ(Ombrix->AniFile.Count(), 1);
        EXPECT_EQ(Ombrix->AniFile.Pics()[0].Frames.size(), 1u);

        // A bare name found in the working folder looks for its sheets there too.
        TOmbrix Local(Form.get());
        WriteAnimation(Elsewhere);
        Local.FileName = "anim.txt";
        Local.LoadAnimations();
        EXPECT_EQ(Local.FileName, "anim.txt");
        ASSERT_EQ(Local.AniFile.Count(), 1);
        EXPECT_EQ(Local.AniFile.Pics()[0].Frames.size(), 2u);
        EXPECT_TRUE(TestMessages().empty());
    }
    std::remove((ExeFolder() + Name).c_str());
    std::remove((ExeFolder() + Sheet).c_str());
}

TEST_F(GLObjects, RelativeAnimationNameIsLookedForInTheDataFolder) {
    // An installed game keeps its data apart from the program.
    TTempDir Data, Elsewhere;
    WriteAnimation(Data);
    TWorkingFolder Working(Elsewhere.Path());
    Ombrix->DataFolder = Data.Path();
    Ombrix->FileName = "anim.txt";
    Ombrix->LoadAnimations();
    EXPECT_EQ(Ombrix->FileName, Data.File("anim.txt"));
    ASSERT_EQ(Ombrix->AniFile.Count(), 1);
    EXPECT_EQ(Ombrix->AniFile.Pics()[0].Frames.size(), 2u);
}

// ---- models ----

TEST_F(GLObjects, ModelBakesItsColourIntoTheMaterials) {
    Ombrix->SetLighting(false);
    TGLModel& M = Ombrix->AddObject<TGLModel>();
    M.ColorR = 0.5f;
    M.ColorB = 0.25f;
    M.LoadFromFile(DataFolder + "plate_v1.w3d"); // 1 x 1 units, colour 0.8 grey
    EXPECT_EQ(M.Mode, ModelTextured);
    ASSERT_TRUE(glIsList(M.DisplayList));
    // Changing the colour now changes only what the pass sets before the list.
    M.ColorG = 0;
    ResetView();
    Ombrix->RenderObjects();
    const TPixel Centre = ReadPixel(32, 32);
    EXPECT_NEAR(Centre.R, 102, 1);
    EXPECT_NEAR(Centre.G, 204, 1);
    EXPECT_NEAR(Centre.B, 51, 1);
    EXPECT_EQ(ReadPixel(32, 45).G, 0); // the plate ends at 0.5 units, pixel 40

    // The model owns its list: deleting the object deletes it.
    const uint32_t List = M.DisplayList;
    Ombrix->DeleteObject(0);
    EXPECT_FALSE(glIsList(List));
}

// The model's list draws its opaque plate unblended, which only the normal blend
// function allows; drawn additively it must still add to what is behind it.
TEST_F(GLObjects, AdditiveModelAddsItsOpaqueMaterials) {
    Ombrix->SetLighting(false);
    TGLModel& M = Ombrix->AddObject<TGLModel>();
    M.LoadFromFile(DataFolder + "plate_v1.w3d"); // 0.8 grey, opaque
    ASSERT_TRUE(glIsList(M.BlendedList));
    for (const bool additive : {false, true}) {
        SCOPED_TRACE(additive ? "additive" : "normal");
        M.Additive = additive;
        ResetView();
        glClearColor(0, 0, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Ombrix->RenderObjects();
        EXPECT_NEAR(ReadPixel(32, 32).B, additive ? 255 : 204, 1);
        EXPECT_NEAR(ReadPixel(32, 32).R, 204, 1);
    }
    glClearColor(0, 0, 0, 0);
    const uint32_t Blended = M.BlendedList;
    Ombrix->DeleteObject(0);
    EXPECT_FALSE(glIsList(Blended));
}

TEST_F(GLObjects, ModelTextureReplacesTheMaterialTextures) {
    Ombrix->SetLighting(false);
    TGLModel& M = Ombrix->AddObject<TGLModel>();
    M.Texture = SolidTexture(255, 0, 255);
    M.LoadFromFile(DataFolder + "plate_v1.w3d");
    ResetView();
    glBindTexture(GL_TEXTURE_2D, 0);
    Ombrix->RenderObjects();
    const TPixel Centre = ReadPixel(32, 32);
    EXPECT_NEAR(Centre.R, 204, 1); // material grey 0.8 times the texture
    EXPECT_EQ(Centre.G, 0);
    EXPECT_NEAR(Centre.B, 204, 1);
}

TEST_F(GLObjects, WireframeModelDrawsOutlinesOnly) {
    Ombrix->SetLighting(false);
    TGLModel& M = Ombrix->AddObject<TGLModel>();
    M.LoadFromFile(DataFolder + "plate_v1.w3d");
    M.Wireframe = true;
    ResetView();
    Ombrix->RenderObjects();
    EXPECT_EQ(ReadPixel(32, 32).R, 0);
    int Outline = 0;
    for (int X = 20; X < 44; ++X)
        Outline += ReadPixel(X, 32).R > 100;
    EXPECT_GE(Outline, 1);
    EXPECT_LE(Outline, 4);
    GLint Mode[2] = {0, 0};
    glGetIntegerv(GL_POLYGON_MODE, Mode);
    EXPECT_EQ(Mode[0], GL_FILL);
}

// Texture modes, seen on a white square under a bound magenta texture: mode 0 turns
// texturing off for the list, 1 binds Texture, 2 and 3 generate coordinates.
struct TModeCase {
    uint8_t Mode;
    uint8_t R, G, B; // centre pixel
    GLint GenModeS;  // s generation mode left by the pass
};

class GLObjectsMode : public SceneTest, public testing::WithParamInterface<TModeCase> {};

TEST_P(GLObjectsMode, TextureModes) {
    const TModeCase& C = GetParam();
    Ombrix->SetLighting(false);
    TGLModel& M = Ombrix->AddObject<TGLModel>();
    M.DisplayList = SquareList(0.5f);
    M.Texture = SolidTexture(0, 255, 0);
    M.Mode = C.Mode;
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glBindTexture(GL_TEXTURE_2D, SolidTexture(255, 0, 255));
    ResetView();
    Ombrix->RenderObjects();
    const TPixel P = ReadPixel(32, 32);
    EXPECT_EQ(P.R, C.R);
    EXPECT_EQ(P.G, C.G);
    EXPECT_EQ(P.B, C.B);
    GLint S = 0, T = 0;
    glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &S);
    glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &T);
    EXPECT_EQ(S, C.GenModeS);
    EXPECT_EQ(T, GL_SPHERE_MAP); // t keeps its mode
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Modes, GLObjectsMode,
                         testing::Values(TModeCase{0, 255, 255, 255, GL_SPHERE_MAP},
                                         TModeCase{1, 0, 255, 0, GL_SPHERE_MAP},
                                         TModeCase{2, 0, 255, 0, GL_EYE_LINEAR},
                                         TModeCase{3, 0, 255, 0, GL_OBJECT_LINEAR},
                                         TModeCase{4, 0, 0, 0, GL_SPHERE_MAP}));

TEST_F(GLObjects, AdditiveObjectsAddToWhatIsThere) {
    Ombrix->SetLighting(false);
    glDisable(GL_TEXTURE_2D);
    for (bool Additive : {false, true}) {
        Ombrix->DeleteAllObjects();
        TGLModel& M = Ombrix->AddObject<TGLModel>();
        M.DisplayList = SquareList(1);
        M.Mode = ModelUntextured;
        M.ColorR = 0.5f;
        M.ColorG = M.ColorB = 0;
        M.Additive = Additive;
        glClearColor(0, 0, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Ombrix->RenderObjects();
        const TPixel P = ReadPixel(32, 32);
        EXPECT_NEAR(P.R, 128, 1) << Additive;
        EXPECT_NEAR(P.B, Additive ? 128 : 0, 1) << Additive;
    }
}

} // namespace
