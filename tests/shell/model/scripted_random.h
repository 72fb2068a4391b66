// Scripted draws for engine tests: hands out the given numbers in order and
// counts how many were taken. Running past the end is a test failure.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "forms/basic.h"

struct ScriptedRandom {
    std::shared_ptr<std::vector<double>> values = std::make_shared<std::vector<double>>();
    std::shared_ptr<std::size_t> taken = std::make_shared<std::size_t>(0);

    explicit ScriptedRandom(std::vector<double> v) { *values = std::move(v); }

    forms::RandomFn fn() const
    {
        return [values = values, taken = taken]() {
            if (*taken >= values->size()) {
                ADD_FAILURE() << "scripted draws ran out after " << *taken;
                return 0.0;
            }
            return (*values)[(*taken)++];
        };
    }
};

// The number that makes Int(n * Rnd) come out as k.
inline double pick(int k, int n) { return (k + 0.5) / n; }
