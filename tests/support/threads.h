#pragma once

#include <set>

/// The ids of the threads that this process is running.
std::set<int> running_threads();
