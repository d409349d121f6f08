#pragma once

#include "support/game/playthrough.h"

namespace Balance {

/// The tests' playthrough, outside a test. Errors that the game logs are printed as failures.
class Game final : public Playthrough {
public:
    bool HasLoggedErrors() const { return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed(); }

private:
    void TestBody() override {}
};

} // namespace Balance
