// FramebufferCalls.h -- the entry points of GL_EXT_framebuffer_object, looked up at run
// time on the current context: off-screen pictures (OffscreenView.h) and low-resolution
// layers (LowResLayer.h). Private to the render toolkit.
#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/sdl/GLContext.h"

// The extension's entry points, looked up on the current context.
struct TFramebufferCalls {
    PFNGLGENFRAMEBUFFERSEXTPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEREXTPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC FramebufferTexture2D = nullptr;
    PFNGLGENRENDERBUFFERSEXTPROC GenRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSEXTPROC DeleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFEREXTPROC BindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEEXTPROC RenderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC FramebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC CheckFramebufferStatus = nullptr;

    // Looks them up (again); false when the context lacks the extension.
    bool Load() {
        if (!GLExtensionSupported("GL_EXT_framebuffer_object")) return false;
        Get(GenFramebuffers, "glGenFramebuffersEXT");
        Get(DeleteFramebuffers, "glDeleteFramebuffersEXT");
        Get(BindFramebuffer, "glBindFramebufferEXT");
        Get(FramebufferTexture2D, "glFramebufferTexture2DEXT");
        Get(GenRenderbuffers, "glGenRenderbuffersEXT");
        Get(DeleteRenderbuffers, "glDeleteRenderbuffersEXT");
        Get(BindRenderbuffer, "glBindRenderbufferEXT");
        Get(RenderbufferStorage, "glRenderbufferStorageEXT");
        Get(FramebufferRenderbuffer, "glFramebufferRenderbufferEXT");
        Get(CheckFramebufferStatus, "glCheckFramebufferStatusEXT");
        return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && FramebufferTexture2D &&
               GenRenderbuffers && DeleteRenderbuffers && BindRenderbuffer && RenderbufferStorage &&
               FramebufferRenderbuffer && CheckFramebufferStatus;
    }

private:
    template <typename TCall> static void Get(TCall& Call, const char* Name) {
        Call = reinterpret_cast<TCall>(GLProcAddress(Name));
    }
};

// The one set of entry points; Load before first use on a context.
TFramebufferCalls& FramebufferCalls();

// The side of a power-of-two texture that holds Value pixels, as textures of the fixed
// pipeline need.
inline int PowerOfTwoAtLeast(int Value) {
    int side = 1;
    while (side < Value)
        side *= 2;
    return side;
}
