// LowResLayer.cpp -- the low-resolution layer's framebuffer and its one blend onto the view.
#include "renderkit/LowResLayer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "renderkit/FramebufferCalls.h"

namespace {

// Draws part of a scene at reduced size and lays it over the view in one blend. Begin saves the
// view's framebuffer and viewport, has Make build the layer if its size changed, then binds and
// clears it; End returns to the view and draws the layer's texture as one quad. The calls go
// Begin, BlendInto, End, and the last two rely on a Begin that returned true. A non-zero
// FFramebuffer marks a layer that exists, and the fields are filled in only once the framebuffer
// is complete.
PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate() {
    static const auto call =
        reinterpret_cast<PFNGLBLENDFUNCSEPARATEPROC>(GLProcAddress("glBlendFuncSeparate"));
    return call;
}

} // namespace

bool TLowResLayer::Make(int Width, int Height) {
    TFramebufferCalls& gl = FramebufferCalls();
    if (!gl.Load() || !BlendFuncSeparate()) return false;
    // Only after the entry points are known to exist is the old layer given up. From here until
    // the fields are set below, Made() is false, so a failed attempt leaves no stale names.
    Release();
    const int textureWidth = PowerOfTwoAtLeast(Width), textureHeight = PowerOfTwoAtLeast(Height);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint colour = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    // The texture has only level 0, and GL's default minifying filter expects mipmaps, without
    // which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureWidth, textureHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));

    GLuint depth = 0, framebuffer = 0;
    gl.GenRenderbuffers(1, &depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER_EXT, depth);
    gl.RenderbufferStorage(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT24, textureWidth, textureHeight);
    gl.GenFramebuffers(1, &framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, colour, 0);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                               depth);
    const bool complete =
        gl.CheckFramebufferStatus(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    // Begin stores FViewFramebuffer before it calls Make, so this puts the view's framebuffer back
    // whether or not the layer is complete. The status check has to come first, while the new one
    // is still bound.
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, GLuint(FViewFramebuffer));
    if (!complete) {
        gl.DeleteFramebuffers(1, &framebuffer);
        gl.DeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &colour);
        return false;
    }
    FFramebuffer = framebuffer;
    FColour = colour;
    FDepth = depth;
    FWidth = Width;
    FHeight = Height;
    FTextureWidth = textureWidth;
    FTextureHeight = textureHeight;
    return true;
}

bool TLowResLayer::Begin(int Divisor) {
    if (Divisor < 1) return false;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Rounded up, so that a partly covered last pixel still gets a layer pixel: a viewport 1366
    // wide with Divisor 4 gives (1366 + 3) / 4 = 342. An empty viewport gives 0 and is turned down
    // below.
    const int width = (viewport[2] + Divisor - 1) / Divisor,
              height = (viewport[3] + Divisor - 1) / Divisor;
    if (width <= 0 || height <= 0) return false;
    GLint viewFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &viewFramebuffer);
    FViewFramebuffer = viewFramebuffer;
    if ((!Made() || width != FWidth || height != FHeight) && !Make(width, height)) return false;
    for (int i = 0; i < 4; ++i)
        FViewport[i] = viewport[i];

    FramebufferCalls().BindFramebuffer(GL_FRAMEBUFFER_EXT, FFramebuffer);
    glViewport(0, 0, FWidth, FHeight);
    // glClear obeys the scissor and the write masks, so leftovers of the caller's state could keep
    // old contents in the layer. They are opened for the clear and then put back.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPopAttrib();
    return true;
}

void TLowResLayer::BlendInto() {
    // Alpha needs its own source factor of one to add up as coverage. Two draws of alpha 0.5 give
    // 0.5, then 0.5 + 0.5 * 0.5 = 0.75, leaving 0.25 of the view, as two separate blends would.
    // With source alpha as the factor, the first draw would store only 0.25.
    BlendFuncSeparate()(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void TLowResLayer::End() {
    if (!Made()) return;
    FramebufferCalls().BindFramebuffer(GL_FRAMEBUFFER_EXT, GLuint(FViewFramebuffer));
    glViewport(FViewport[0], FViewport[1], FViewport[2], FViewport[3]);

    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT |
                 GL_CURRENT_BIT | GL_POLYGON_BIT);
    for (const GLenum off : {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE, GL_ALPHA_TEST, GL_FOG,
                             GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T})
        glDisable(off);
    glEnable(GL_BLEND);
    // The layer's colour is already multiplied by alpha; a source factor of source alpha would
    // multiply it twice and darken it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, FColour);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // Matrices are not covered by glPushAttrib, so each stack is pushed by hand. With all three at
    // identity, the corners from -1 to 1 span the viewport exactly.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    // The layer's viewport took the view's whole extent, a fraction of a layer pixel
    // more where the size does not divide.
    const float s = float(FWidth) / float(FTextureWidth),
                t = float(FHeight) / float(FTextureHeight);
    // The texture can be larger than the layer, so the quad samples only the used corner: 342 of
    // 512 texels gives s of about 0.668.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(s, 0);
    glVertex2f(1, -1);
    glTexCoord2f(s, t);
    glVertex2f(1, 1);
    glTexCoord2f(0, t);
    glVertex2f(-1, 1);
    glEnd();

    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    // Has to follow glPopAttrib, which brings back the blend function in force when End began,
    // such as the one BlendInto set.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Ends in Forget, so a second call finds Made() false and deletes nothing twice.
void TLowResLayer::Release() {
    if (!Made()) return;
    TFramebufferCalls& gl = FramebufferCalls();
    GLuint framebuffer = FFramebuffer, depth = FDepth, colour = FColour;
    gl.DeleteFramebuffers(1, &framebuffer);
    gl.DeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &colour);
    Forget();
}

// Makes no GL calls, so it works without a context. The zeroed names make the next Begin build a
// new layer.
void TLowResLayer::Forget() {
    FFramebuffer = FColour = FDepth = 0;
    FWidth = FHeight = FTextureWidth = FTextureHeight = 0;
}
