// GLStateTest.cpp -- the fixed GL state a new slot gets, the lighting switch and the unit
// quad's geometry, read back from a real context.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "renderkit/GLContext.h"
#include "support/GLTestContext.h"

namespace {

int GetInt(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

std::array<float, 4> GetFloat4(GLenum name) {
    std::array<float, 4> value{};
    glGetFloatv(name, value.data());
    return value;
}

} // namespace

using GLStateTest = GLTest;

TEST_F(GLStateTest, NewSlotHasTheFixedState) {
    for (GLenum cap :
         {GL_DEPTH_TEST, GL_TEXTURE_2D, GL_CULL_FACE, GL_BLEND, GL_NORMALIZE, GL_COLOR_MATERIAL})
        EXPECT_TRUE(glIsEnabled(cap)) << "capability 0x" << std::hex << cap;
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));

    EXPECT_EQ(GetInt(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(GetInt(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(GetInt(GL_SHADE_MODEL), GL_SMOOTH);
    EXPECT_EQ(GetFloat4(GL_COLOR_CLEAR_VALUE), (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(GetFloat4(GL_DEPTH_CLEAR_VALUE)[0], 1.0f);
    EXPECT_EQ(GetFloat4(GL_CURRENT_COLOR), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(GetInt(GL_COLOR_MATERIAL_FACE), GL_FRONT_AND_BACK);
    EXPECT_EQ(GetInt(GL_COLOR_MATERIAL_PARAMETER), GL_DIFFUSE);
    EXPECT_EQ(GetInt(GL_LIGHT_MODEL_COLOR_CONTROL), GL_SEPARATE_SPECULAR_COLOR);
    EXPECT_EQ(GetInt(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_EQ(GetInt(GL_PERSPECTIVE_CORRECTION_HINT), GL_NICEST);
    EXPECT_EQ(GetInt(GL_POINT_SMOOTH_HINT), GL_NICEST);

    EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_MODELVIEW);
    EXPECT_TRUE(MatricesNear(PerspectiveMatrix(50.0, double(1.33f), double(0.1f), double(1000.0f)),
                             ReadMatrix(GL_PROJECTION_MATRIX)));
    const std::array<float, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), identity);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLStateTest, EnableLightingSwitchesLightingAndLightZero) {
    EnableLighting();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
}

// ---- the unit quad, read back through GL feedback ----

namespace {

// One vertex as feedback reports it: window position and texture coordinate.
struct TFedVertex {
    float X, Y, S, T;
};

constexpr GLint ViewSize = 64;

// Draws List with identity matrices (rotated half a turn about y to look at the back)
// and returns every vertex of every polygon that survived culling.
std::vector<TFedVertex> FeedBack(GLuint List, bool FromBehind) {
    std::vector<GLfloat> buffer(4096);
    glViewport(0, 0, ViewSize, ViewSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (FromBehind) glRotatef(180, 0, 1, 0);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glCallList(List);
    const GLint used = glRenderMode(GL_RENDER);

    // Each vertex: x, y, z, then RGBA, then s, t, r, q.
    constexpr int VertexFloats = 11;
    std::vector<TFedVertex> vertices;
    for (GLint i = 0; i < used;) {
        const GLenum token = GLenum(buffer[size_t(i++)]);
        EXPECT_EQ(token, GLenum(GL_POLYGON_TOKEN));
        if (token != GL_POLYGON_TOKEN) break;
        const int count = int(buffer[size_t(i++)]);
        for (int v = 0; v < count; v++, i += VertexFloats) {
            const GLfloat* f = &buffer[size_t(i)];
            vertices.push_back({f[0], f[1], f[7], f[8]});
        }
    }
    return vertices;
}

struct TQuadCase {
    bool Textured, WithNormals, DoubleSided, Mirrored;
};

} // namespace

class QuadListTest : public GLTest, public ::testing::WithParamInterface<TQuadCase> {};

// Seen from either side that shows, the image is upright and, unless mirrored, not
// mirrored: the left edge has s = s0, the top edge t = 0.
TEST_P(QuadListTest, ShowsTheImageUprightFromEachSideItHas) {
    const TQuadCase c = GetParam();
    const float s0 = c.Mirrored ? 1 : 0;
    const float unsetS = 0.25f, unsetT = 0.75f; // current coordinate when none is given
    glTexCoord2f(unsetS, unsetT);

    GLuint list = 0;
    BuildQuadList(list, c.Textured, c.WithNormals, c.DoubleSided, c.Mirrored);
    ASSERT_NE(list, 0u);
    ASSERT_TRUE(glIsList(list));

    for (bool fromBehind : {false, true}) {
        SCOPED_TRACE(fromBehind ? "from behind" : "from the front");
        const std::vector<TFedVertex> vertices = FeedBack(list, fromBehind);
        if (fromBehind && !c.DoubleSided) {
            EXPECT_TRUE(vertices.empty()) << "a single-sided quad is culled from behind";
            continue;
        }
        ASSERT_GE(vertices.size(), 4u);
        float minX = ViewSize, maxX = 0, minY = ViewSize, maxY = 0;
        for (const TFedVertex& v : vertices) {
            minX = std::min(minX, v.X), maxX = std::max(maxX, v.X);
            minY = std::min(minY, v.Y), maxY = std::max(maxY, v.Y);
            const bool left = v.X<ViewSize / 2, top = v.Y> ViewSize / 2;
            if (c.Textured) {
                EXPECT_FLOAT_EQ(v.S, left ? s0 : 1 - s0);
                EXPECT_FLOAT_EQ(v.T, top ? 0 : 1);
            } else {
                EXPECT_FLOAT_EQ(v.S, unsetS);
                EXPECT_FLOAT_EQ(v.T, unsetT);
            }
        }
        // The square spans -1..1, the whole view.
        EXPECT_FLOAT_EQ(minX, 0);
        EXPECT_FLOAT_EQ(maxX, ViewSize);
        EXPECT_FLOAT_EQ(minY, 0);
        EXPECT_FLOAT_EQ(maxY, ViewSize);
    }

    // The last normal given inside the list stays current after it.
    glNormal3f(0.5f, 0.5f, 0.5f);
    glCallList(list);
    const std::array<float, 4> normal = GetFloat4(GL_CURRENT_NORMAL);
    const float expectedZ = !c.WithNormals ? 0.5f : c.DoubleSided ? -1.0f : 1.0f;
    EXPECT_FLOAT_EQ(normal[2], expectedZ);
    glDeleteLists(list, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, QuadListTest,
    ::testing::Values(TQuadCase{true, true, true, false},    // the engine's sprite quad
                      TQuadCase{true, false, true, false},   // the game's quad
                      TQuadCase{true, true, true, true},     // mirrored, both sides
                      TQuadCase{true, false, false, true},   // mirrored, front only
                      TQuadCase{false, false, false, false}, // bare
                      TQuadCase{false, true, false, false}),
    [](const auto& info) {
        const TQuadCase& c = info.param;
        std::string name = c.Textured ? "Textured" : "Plain";
        if (c.WithNormals) name += "Normals";
        name += c.DoubleSided ? "DoubleSided" : "SingleSided";
        if (c.Mirrored) name += "Mirrored";
        return name;
    });

TEST_F(QuadListTest, NonZeroListIsRecompiledUnderItsName) {
    GLuint list = 0;
    BuildQuadList(list, true, false, false, false);
    const GLuint name = list;
    BuildQuadList(list, true, false, false, /*Mirrored*/ true);
    EXPECT_EQ(list, name);
    const std::vector<TFedVertex> vertices = FeedBack(list, false);
    ASSERT_FALSE(vertices.empty());
    for (const TFedVertex& v : vertices)
        EXPECT_FLOAT_EQ(v.S, v.X < ViewSize / 2 ? 1 : 0);
    glDeleteLists(list, 1);
}
