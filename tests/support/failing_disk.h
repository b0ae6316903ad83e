#pragma once

#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/base/run.h"
#include "platform/disk.h"

namespace brevanta {

/// The real disk, except for the operations that it is told to fail. A write that fails leaves half its
/// bytes.
class FailingDisk : public Disk {
public:
    /// Makes one the run's disk.
    static void Install() { Run::Provide<Disk>(std::make_unique<FailingDisk>()); }
    static FailingDisk& Installed() { return dynamic_cast<FailingDisk&>(Current<Disk>()); }

    /// Lets `successes` operations through, then fails `failures` of them.
    void FailAfter(int successes, int failures = 1) {
        successesLeft_ = successes;
        failuresLeft_ = failures;
        hasFailed_ = false;
    }
    void Recover() { failuresLeft_ = 0; }
    [[nodiscard]] bool HasFailed() const { return hasFailed_; }

    bool Exists(const Path& path) override {
        Attempt();
        return Disk::Exists(path);
    }
    std::string Read(const Path& file) override {
        Attempt();
        return Disk::Read(file);
    }
    void MakeFolder(const Path& folder) override {
        Attempt();
        Disk::MakeFolder(folder);
    }
    void Write(const Path& file, std::string_view bytes) override {
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        Attempt();
        Disk::Write(file, bytes);
    }
    void Sync(const Path& path) override {
        Attempt();
        Disk::Sync(path);
    }
    void Rename(const Path& from, const Path& to) override {
        Attempt();
        Disk::Rename(from, to);
    }

private:
    void Attempt() {
        if (successesLeft_-- > 0 || failuresLeft_-- <= 0) return;
        hasFailed_ = true;
        throw std::system_error(ENOSPC, std::generic_category());
    }

    std::atomic<int> successesLeft_ = 0;
    std::atomic<int> failuresLeft_ = 0;
    std::atomic<bool> hasFailed_ = false;
};

}  // namespace brevanta
