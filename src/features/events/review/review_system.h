// Asks the player to rate the game in the store at two landmark milestones: each at most once, at most one question
// a day, and never again once the player went to the store, whom it thanks when they come back.
#pragma once

#include "framework/core/system_mono_base.h"

namespace Game {

class GameClientConfig;

class ReviewSystem : public NN::GameSystemMonoBase {
public:
    static Handle<ReviewSystem> Get();

    void Initialize() override;
    // When the coral tree's coral has flown in.
    void ShowReviewArea2();
    // When the giant clam's draw has ended.
    void ShowReviewArea3();

    bool IsReview = false;
    Handle<GameClientConfig> gameClientConfig;

protected:
    void _OnApplicationPause(bool pauseStatus) override;

private:
    void ShowReview(bool& alreadyAsked);
    void ShowReviewPopUP();
    void OnAnswer(int button);
};

}  // namespace Game
