/*
 * Owns the single application object and the GL attributes, which are kept apart from it and so
 * outlast a replacement.
 */
#include "engine/runtime/Application.h"

namespace eng {

namespace {
std::unique_ptr<Application>& slot() {
    static std::unique_ptr<Application> app;
    return app;
}
GLContextAttrs& attrs() {
    static GLContextAttrs a;
    return a;
}
}  // namespace

Application::~Application() = default;

Application* Application::current() {
    return slot().get();
}

void Application::install(std::unique_ptr<Application> app) {
    // Clears the slot before the old destructor runs, so current() is null there; the move alone
    // would already show the new application.
    slot().reset();
    slot() = std::move(app);
}

void Application::destroyCurrent() {
    slot().reset();
}

void Application::setGLContextAttrs(const GLContextAttrs& a) {
    attrs() = a;
}

const GLContextAttrs& Application::glContextAttrs() {
    return attrs();
}

}  // namespace eng
