// The application object the host creates: it gets launch, background and foreground events
// and names the GL attributes it wants. A new instance replaces (destroys) the old one.
#pragma once

#include <memory>

namespace eng {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    bool multisampling = false;
};

class Application {
  public:
    virtual ~Application();
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static Application* current();
    // Takes ownership; the earlier instance is destroyed first.
    static void install(std::unique_ptr<Application> app);
    static void destroyCurrent();

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& glContextAttrs();
};

}  // namespace eng
