#pragma once

#include <set>

/// The ids of the threads that this process is running, leaving out those already ending.
std::set<int> running_threads();
