// OffscreenView.cpp -- the off-screen framebuffer of the full-screen picture and its
// scaling onto the window.
#include "renderkit/OffscreenView.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "renderkit/FramebufferCalls.h"

// Keeps a picture of fixed size in its own framebuffer and scales it onto the window. Start builds
// and binds the framebuffer, the frame is drawn into it, and Show copies it to framebuffer 0 where
// PlacePicture says. Show leaves the window bound, so Bind must come before the next frame is
// drawn off screen. A non-zero FFramebuffer marks the view as active; without it Stop, Bind and
// Show do nothing.
TPicturePlace PlacePicture(int Width, int Height, int ScreenWidth, int ScreenHeight) {
    TPicturePlace place;
    if (Width <= 0 || Height <= 0) return place;
    // The smaller ratio is the one that fits both ways. 640 x 480 on 1920 x 1080 gives min(3,
    // 2.25) = 2.25, so 1440 x 1080 at X 240, Y 0, not Whole. On 1280 x 1024 it gives 2, so 1280 x
    // 960 at Y 32, and Whole.
    place.Scale = std::min(double(ScreenWidth) / Width, double(ScreenHeight) / Height);
    place.Whole = place.Scale == std::floor(place.Scale);
    // Rounded, since the product can land just under a whole number and truncation would then lose
    // a pixel.
    place.Width = int(std::lround(Width * place.Scale));
    place.Height = int(std::lround(Height * place.Scale));
    place.X = (ScreenWidth - place.Width) / 2;
    place.Y = (ScreenHeight - place.Height) / 2;
    return place;
}

bool TOffscreenView::Start(int Width, int Height) {
    if (Width <= 0 || Height <= 0) return false;
    // At an unchanged size the framebuffer and its contents are kept and only bound again.
    if (Active() && Width == FWidth && Height == FHeight) {
        Bind();
        return true;
    }
    TFramebufferCalls& gl = FramebufferCalls();
    if (!gl.Load()) return false;
    // Comes after Load, so a context without the entry points leaves an existing view alone. It
    // also zeroes the fields, so a failure further down leaves the view inactive.
    Stop();

    // Power-of-two sides, as textures of the fixed pipeline need; the picture takes the
    // lower left corner.
    const int textureWidth = PowerOfTwoAtLeast(Width), textureHeight = PowerOfTwoAtLeast(Height);
    // The caller's texture binding is noted here and put back once the new texture is set up.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint colour = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    // Any filter without mipmaps will do here, as there is only level 0; Show picks the real one
    // for its scale.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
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
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT) {
        gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
        gl.DeleteFramebuffers(1, &framebuffer);
        gl.DeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &colour);
        return false;
    }
    FFramebuffer = framebuffer;
    FColour = colour;
    FDepth = depth;
    // The picture's size, not the texture's: Bind takes its viewport from it and Show its texture
    // coordinates.
    FWidth = Width;
    FHeight = Height;
    FTextureWidth = textureWidth;
    FTextureHeight = textureHeight;
    Bind();
    return true;
}

void TOffscreenView::Stop() {
    if (!Active()) return;
    TFramebufferCalls& gl = FramebufferCalls();
    gl.BindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    GLuint framebuffer = FFramebuffer, depth = FDepth, colour = FColour;
    gl.DeleteFramebuffers(1, &framebuffer);
    gl.DeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &colour);
    Forget();
}

void TOffscreenView::Forget() {
    FFramebuffer = FColour = FDepth = 0;
    FWidth = FHeight = FTextureWidth = FTextureHeight = 0;
}

// Sets the viewport along with the framebuffer, because Show leaves the viewport covering the
// window.
void TOffscreenView::Bind() {
    if (!Active()) return;
    FramebufferCalls().BindFramebuffer(GL_FRAMEBUFFER_EXT, FFramebuffer);
    glViewport(0, 0, FWidth, FHeight);
}

void TOffscreenView::Show(int ScreenWidth, int ScreenHeight) {
    if (!Active()) return;
    FramebufferCalls().BindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    const TPicturePlace place = PlacePicture(FWidth, FHeight, ScreenWidth, ScreenHeight);

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, ScreenWidth, ScreenHeight);
    // glClear is limited by the scissor and the colour mask but not by the viewport. Both are
    // opened so that the black reaches the whole window, including the bars beside the picture.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The quad below runs from -1 to 1 under identity matrices, so this viewport alone decides
    // where the picture lands.
    glViewport(place.X, place.Y, place.Width, place.Height);
    // With blending and the alpha test off, whatever alpha the frame left in the texture has no
    // effect on the picture.
    for (const GLenum off : {GL_LIGHTING, GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_ALPHA_TEST,
                             GL_FOG, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_COLOR_MATERIAL})
        glDisable(off);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, FColour);
    // Whole scales give every picture pixel a block of its own colour; others blend.
    const GLint filter = place.Whole ? GL_NEAREST : GL_LINEAR;
    // Set at each Show, because the scale follows the window's size and can change between frames.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    const float s = float(FWidth) / float(FTextureWidth),
                t = float(FHeight) / float(FTextureHeight);
    // Only the corner that holds the picture is sampled: 800 x 600 in a 1024 x 1024 texture gives
    // s = 0.78125 and t of about 0.586.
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
    // The saved attributes include the viewport from before Show, so the window's viewport can
    // only be set after this.
    glPopAttrib();
    // The viewport of whatever is drawn on the window now (a screenshot reads it).
    glViewport(0, 0, ScreenWidth, ScreenHeight);
}
