// GLFeedback.h -- what GL would draw, read back through feedback mode: the window
// coordinates, colours and texture coordinates of the vertices that survive clipping,
// and the glPassThrough markers, in the order they were issued. Tests use the markers
// to count display lists called (a list made of one glPassThrough(n)).
#pragma once
#include <functional>
#include <vector>

struct TFeedbackVertex {
    float X, Y, Z;    // window coordinates
    float R, G, B, A; // colour after lighting
    float S, T, P, Q; // texture coordinates
};

struct TFeedback {
    std::vector<std::vector<TFeedbackVertex>> Polygons;
    std::vector<std::vector<TFeedbackVertex>> Lines; // two vertices each
    std::vector<TFeedbackVertex> Points;
    std::vector<float> PassThrough;
};

// Runs Draw in GL_FEEDBACK mode (GL_3D_COLOR_TEXTURE) on the current context and parses
// the buffer. Fails the calling test when the buffer overflows.
TFeedback RecordFeedback(const std::function<void()>& Draw);

// A display list holding only glPassThrough(Marker), for counting calls.
unsigned MarkerList(float Marker);
