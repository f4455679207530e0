// Calls from the game to static methods of the host activity (videos, ads, store pages), by
// name and JNI signature, made on the main thread. The Android entry installs the real bridge;
// everywhere else NullHost answers, and tests install a FakeHost.
#pragma once

#include <memory>
#include <string>

namespace eng {

class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // "()Z": false when the host has no such method.
    virtual bool callBool(const std::string& method, const std::string& signature) = 0;
    // "()V": nothing happens when the host has no such method.
    virtual void callVoid(const std::string& method, const std::string& signature) = 0;
};

// No host: every query is false and every call does nothing.
class NullHost : public HostBridge {
  public:
    bool callBool(const std::string&, const std::string&) override { return false; }
    void callVoid(const std::string&, const std::string&) override {}
};

class Host {
  public:
    static HostBridge& bridge();
    // Null puts the NullHost back.
    static void setBridge(std::unique_ptr<HostBridge> bridge);
    static void reset() { setBridge(nullptr); }
};

}  // namespace eng
