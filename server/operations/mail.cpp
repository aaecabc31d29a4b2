// The post box.
#include "server/operation.h"

namespace Server {
namespace {

constexpr int kGiftedFishSize = 10;

auto& CurrentPosts(User& user) {
    EraseIf(*user.save.mutable_posts(), [&](const Post& post) { return post.deletetime() <= user.now; });
    return *user.save.mutable_posts();
}

void ListPosts(User& user, const Postbox_List_Request&, Postbox_List_Response& reply) {
    *reply.mutable_posts() = CurrentPosts(user);
}

void Collect(User& user, const Postbox_Reward_Request& request, Postbox_Reward_Response& reply) {
    Post& post =
        Found(FindBy(CurrentPosts(user), &Post::postid, request.postid()), Result::POSTBOX_REWARD_FAIL_TO_LOAD);
    Require(post.received() != 1, Result::POSTBOX_REWARD_ALREADY_REWARDED);
    post.set_received(1);
    user.Give(post.rewards());
    // The reply has no fish air, so the fish waits in the shelter. The client keeps a fish from a mail at the size
    // of 10 whatever the reply says, so that is its size here too.
    if (post.rewardfishid() > 0) {
        Fish& fish = user.AddFish(post.rewardfishid(), false);
        fish.set_size(kGiftedFishSize);
        *reply.add_fishes() = fish;
    }
}

void Delete(User& user, const Postbox_Del_Request& request, Postbox_Del_Response& reply) {
    EraseIf(CurrentPosts(user), [&](const Post& post) {
        return post.deletable() == 1 && post.received() == 1 && Contains(request.postids(), post.postid());
    });
    *reply.mutable_posts() = user.save.posts();
}

const Operations kOperations = {
    Serve<ProtocolType::Postbox_List>(ListPosts),
    Serve<ProtocolType::Postbox_Reward>(Collect),
    Serve<ProtocolType::Postbox_Delete>(Delete),
};

}  // namespace
}  // namespace Server
