#pragma once
#include <vector>

namespace korvex {

/// Reusable snapshot buffers, one per nesting level of notifications (a handler may write a cell,
/// whose notification then runs inside the outer one). A notification leases the buffer of its
/// level, so a steady game allocates nothing per notification.
class NotificationScratch {
public:
    /// Deepest nesting allowed; deeper means a handler keeps re-writing what notified it.
    static constexpr int kMaxDepth = 256;

    class Lease {
    public:
        Lease();
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        /// Empty on lease; valid until the lease ends.
        std::vector<const void*>& Buffer() { return *buffer; }

    private:
        std::vector<const void*>* buffer;
    };

    /// Notifications running right now (0 outside any handler).
    static int Depth();
    /// Frees the cached buffers; only outside notifications.
    static void Trim();
};

}  // namespace korvex
