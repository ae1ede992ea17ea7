#include "Velkaro/model/reads_together.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace velkaro {

void readTogether(std::size_t count, const std::function<void(std::size_t)>& read) {
    std::atomic<std::size_t> next = 0;
    const auto readOn = [&] {
        for (std::size_t index = next++; index < count; index = next++) read(index);
    };
    std::vector<std::thread> helpers;
    for (std::size_t helper = 1; helper < std::min<std::size_t>(count, mediaReadsAtOnce); ++helper) helpers.emplace_back(readOn);
    readOn();
    for (auto& helper : helpers) helper.join();
}

}  // namespace velkaro
