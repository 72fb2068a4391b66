// What the drive tests of the quiz pages share.
#pragma once

#include <memory>
#include <random>

#include "forms/host.h"
#include "shell/model/answer_logic.h"
#include "support/page_test.h"

inline bool isPraise(const QString& s)
{
    for (const char* p : shell::PraiseTexts)
        if (s == QString::fromUtf8(p))
            return true;
    return false;
}

inline forms::FocusableControl* focused() { return forms::Host::instance().focused(); }

// The program's draws from a fixed seed, counted. The quiz pages reseed the
// program's generator from the clock when they load, so a test that wants
// the same questions every run replaces the source.
struct SeededDraws {
    std::shared_ptr<int> count = std::make_shared<int>(0);
    explicit SeededDraws(std::uint64_t seed)
    {
        auto engine = std::make_shared<std::mt19937_64>(seed);
        forms::SetRandomSource([c = count, engine] {
            ++*c;
            return static_cast<double>((*engine)() >> 11) * 0x1.0p-53;
        });
    }
};
