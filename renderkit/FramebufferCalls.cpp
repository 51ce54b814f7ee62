// FramebufferCalls.cpp -- the one set of the framebuffer extension's entry points.
#include "renderkit/FramebufferCalls.h"

TFramebufferCalls& FramebufferCalls() {
    static TFramebufferCalls calls;
    return calls;
}
