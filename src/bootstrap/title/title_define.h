// The states and events of the title flow, and the page and view names of the title scene.
#pragma once

#include "base/enum_names.h"

namespace Game::Title {

// ToInt turns these values into state ids, both when a state is added and when a transition names
// its target, so a target needs a state registered under the same value.
NEROVA_ENUM(eState, None, Root, Moive, Rtm, Logo, ServerCheck, DataPatch, ServerConnect, ServerLogin, PlatformLogin,
            SocialLogin, FirebaseAuth, CheckPlatformExist, RequestSignUp, RequestTrust, CreateAccount, PlayCinematic,
            WorldServerConnect, RecvServerData, Request, GDPR, Clause, ResourceLoading, MoveNextScene, MakeNickname,
            AccountRequest, Movie);

// An event moves the flow only if the active state has a transition for it. CheckPlatform_Fail,
// for one, leads from CheckPlatformExist back to PlatformLogin, so the player can choose a login
// again.
NEROVA_ENUM(eEvent, None, ShowLogo_Sucess, ServerCheck_Sucess, ServerCheck_Fail, DataPatch_Sucess, DataPatch_Fail,
            Movie_Sucess, Movie_Fail, ServerConnect_Success, ServerConnect_Fail, ServerLogin_Success, ServerLogin_Fail,
            PlatformLogin_Success, PlatformLogin_Fail, SocialLogin_Success, SocialLogin_Fail, FireBaseAuth_Success,
            FireBaseAuth_Fail, MakeNickname_Success, Clause_Sucess, Clause_Fail, GDPR_Sucess, GDPR_Fail, Request_Sucess,
            Request_Fail, CheckPlatform_Success, CheckPlatform_Fail, SignUp_Success, SignUp_Fail, TokenTrust_Success,
            TokenTrust_Fail, WorldServerConnect_Success, WorldServerConnect_Fail, ResourceLoading_Success);

NEROVA_ENUM(eUIPage, Root, Main, Loading, Logo, Touch);
NEROVA_ENUM(eStageView, Root, Main, Movie, Rtm, None);

}  // namespace Game::Title
