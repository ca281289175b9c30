#pragma once

#include "Shell/Cancellation.h"

#include <chrono>

// What one check of the code folder or of the port's origin may spend: its time, all of its git
// commands together, and a stop request that ends the command under way at once.
struct CheckLimits {
    std::chrono::milliseconds time = std::chrono::seconds(10);
    Cancellation::Token stop;
};
