// GLFeedback.cpp -- feedback-mode recording and parsing for GL tests.
#include "support/GLFeedback.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// A triangle takes 35 floats (token, count, 3 x 11), so about 7,400 of them fit.
constexpr size_t BufferFloats = 1 << 18;
constexpr size_t VertexFloats = 3 + 4 + 4; // GL_3D_COLOR_TEXTURE in RGBA mode

// Expects At on the first float after the token or count, and leaves it on the next item.
TFeedbackVertex ReadVertex(const std::vector<GLfloat>& B, size_t& At) {
    TFeedbackVertex V{B[At],     B[At + 1], B[At + 2], B[At + 3], B[At + 4], B[At + 5],
                      B[At + 6], B[At + 7], B[At + 8], B[At + 9], B[At + 10]};
    At += VertexFloats;
    return V;
}

} // namespace

TFeedback RecordFeedback(const std::function<void()>& Draw) {
    std::vector<GLfloat> Buffer(BufferFloats);
    // GL accepts the buffer only before feedback mode is entered, and writes to it until the mode
    // is left.
    glFeedbackBuffer(GLsizei(Buffer.size()), GL_3D_COLOR_TEXTURE, Buffer.data());
    glRenderMode(GL_FEEDBACK);
    Draw();
    // Leaving feedback mode returns the number of floats written, or a negative value if they did
    // not fit.
    const GLint Count = glRenderMode(GL_RENDER);
    TFeedback Result;
    if (Count < 0) {
        ADD_FAILURE() << "feedback buffer overflow";
        return Result;
    }
    size_t At = 0;
    while (At < size_t(Count)) {
        const GLint Token = GLint(Buffer[At++]);
        switch (Token) {
        case GL_PASS_THROUGH_TOKEN:
            Result.PassThrough.push_back(Buffer[At++]);
            break;
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            // These four tokens each carry a single vertex, so they share one list.
            Result.Points.push_back(ReadVertex(Buffer, At));
            break;
        case GL_LINE_TOKEN:
        // The reset token only marks a restart of the line stipple; its data is the same two
        // vertices.
        case GL_LINE_RESET_TOKEN: {
            std::vector<TFeedbackVertex> Line;
            Line.push_back(ReadVertex(Buffer, At));
            Line.push_back(ReadVertex(Buffer, At));
            Result.Lines.push_back(Line);
            break;
        }
        case GL_POLYGON_TOKEN: {
            // Clipping can add corners, so a triangle may come back with more than three vertices.
            const int N = int(Buffer[At++]);
            std::vector<TFeedbackVertex> Polygon;
            for (int i = 0; i < N; ++i)
                Polygon.push_back(ReadVertex(Buffer, At));
            Result.Polygons.push_back(Polygon);
            break;
        }
        default:
            ADD_FAILURE() << "unknown feedback token " << Token;
            // The length of an unknown item is unknown too, so parsing cannot resume; what was
            // read so far is returned.
            return Result;
        }
    }
    return Result;
}

// The caller owns the list. Outside feedback mode calling it has no effect.
unsigned MarkerList(float Marker) {
    const GLuint List = glGenLists(1);
    glNewList(List, GL_COMPILE);
    glPassThrough(Marker);
    glEndList();
    return List;
}
