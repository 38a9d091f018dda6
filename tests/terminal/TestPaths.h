// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Temporary paths of this process and this test: tests running in parallel share no file.

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace testpaths {

inline std::filesystem::path TestTempPath(std::string_view prefix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return std::filesystem::path(::testing::TempDir()) /
           (std::string(prefix) + "_" + std::to_string(getpid()) + "_" + name);
}

} // namespace testpaths
