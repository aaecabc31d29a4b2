// Recipes, and the birth of a fish at the stone. Fish_Update_Delivery would end any wait for free, so it is not
// offered.
#include "server/operation.h"

namespace Server {
namespace {

using GroupRows = std::vector<const Rows::Fish_Recipe_Group*>;

// The permit is the largest Fish_Permit_Count among the recipe's steps that the user's points
// reach, so the order of the rows does not matter. With steps of 0 points for 1 fish and 100
// points for 2, a user with 150 points may hold 2. If no step is reached the permit stays 0 and
// the order is refused.
bool MayOwnAnother(const User& user, int recipe, const GroupRows& group) {
    const int points = user.DecoPoint();
    int permitted = 0;
    for (const auto* step : user.data.Where(&Rows::Fish_DecoPoint::Recipe_ID, recipe)) {
        if (step->Require_DecoPoint <= points) permitted = std::max<int>(permitted, step->Fish_Permit_Count);
    }
    // Every fish of the recipe's group counts against the permit, whatever its status, and not
    // just the one that may be drawn.
    const auto isOfGroup = [&](const Fish& fish) {
        return FindBy(group, &Rows::Fish_Recipe_Group::Fish_ID, fish.fishid()) != nullptr;
    };
    return std::ranges::count_if(user.save.fishes(), isOfGroup) < permitted;
}

// A fish id of 0 is the mark of an empty delivery. The result refers into the save, so what a
// caller sets on it is kept there.
FishDelivery& RunningDelivery(User& user) {
    Require(user.save.delivery().fishid() > 0, Result::FISH_OPEN_DELIVERY_FAIL_TO_LOAD);
    return *user.save.mutable_delivery();
}

// This is the full waiting time of the recipe in seconds, not what is left of it. It reads the
// recipe id from the save, so call it after RunningDelivery.
int DeliverySeconds(const User& user) {
    return user.data.Get<Rows::Fish_Recipe>(user.save.delivery().recipeid()).Time_Remaining;
}

void StartDelivery(User& user, int recipeId, bool atOnce) {
    const auto& recipe = user.data.Get<Rows::Fish_Recipe>(recipeId, Result::FISH_CREATE_DELIVERY_NO_TABLE_FISH_RECIPE);
    const GroupRows group = user.data.Where(&Rows::Fish_Recipe_Group::Recipe_Group_ID, recipe.Recipe_Group_ID);
    // The recipe, the free stone and the permit are checked before Pay, so an order refused for
    // one of them costs nothing.
    Require(user.MayUseRecipe(recipeId), Result::FISH_CREATE_DELIVERY_NOT_HAVE_RECIPE);
    Require(user.save.delivery().fishid() == 0, Result::FISH_CREATE_DELIVERY_FAIL_TO_DELIVERY);
    Require(MayOwnAnother(user, recipeId, group), Result::FISH_CREATE_DELIVERY_NOT_ENOUGH_DECOPOINT);
    user.Pay(ItemsOf(recipe.Item_IDs, recipe.Item_Counts), Result::FISH_CREATE_DELIVERY_FAIL_TO_SUB_ITEMS);

    FishDelivery& delivery = *user.save.mutable_delivery();
    delivery.set_recipeid(recipeId);
    // The fish is drawn here and saved. Open later hands out this same fish and does not draw
    // again.
    delivery.set_fishid(user.dice.PickRow(group, &Rows::Fish_Recipe_Group::Recipe_Fish_Rate).Fish_ID);
    // The time kept is the moment the wait ends, not its length: a recipe of 60 seconds gives now
    // + 60 * kSecond, and an order at once gives now.
    delivery.set_deliverytime(user.now + (atOnce ? 0 : recipe.Time_Remaining * kSecond));
}

void Order(User& user, const Fish_Delivery_Request& request, Fish_Delivery_Response& reply) {
    // The request's flag counts only while the user really is in the tutorial. A tutorial order
    // that finds a delivery running starts and charges nothing and just sends that delivery back,
    // whereas outside the tutorial StartDelivery refuses it.
    const bool tutorial = request.istutorial() == 1 && user.InTutorial();
    // After a restart the tutorial orders its fish again.
    if (!tutorial || user.save.delivery().fishid() == 0) StartDelivery(user, request.recipeid(), tutorial);
    *reply.mutable_addeddelivery() = user.save.delivery();
}

void Finish(User& user, const Fish_Delivery_Complete_Request&, Fish_Delivery_Complete_Response& reply) {
    FishDelivery& delivery = RunningDelivery(user);
    // This moves the end of the wait but does not hand out the fish; the client still has to send
    // Open.
    delivery.set_deliverytime(
        user.Skip(delivery.deliverytime(), DeliverySeconds(user), Result::FISH_UPDATE_DELIVERY_FAIL));
    *reply.mutable_updateddelivery() = delivery;
}

void CutTime(User& user, const Fish_Delivery_Sub_Time_Request& request, Fish_Delivery_Sub_Time_Response& reply) {
    // Looking up the delivery first means that no ad or ticket is used up when there is nothing to
    // shorten.
    FishDelivery& delivery = RunningDelivery(user);
    user.WatchAd(request.isticket(), Result::FISH_OPEN_DELIVERY_NOT_ENOUGH_ADCOUNT);
    user.Record(eQuestType::Watch_AD);
    delivery.set_deliverytime(user.CutByAd(delivery.deliverytime(), DeliverySeconds(user)));
    *reply.mutable_updateddelivery() = delivery;
}

void Open(User& user, const Fish_Open_Delivery_Request& request, Fish_Open_Delivery_Response& reply) {
    using enum eQuestType;
    // This must stay a copy. The save's delivery is cleared below, while its fish and recipe ids
    // are still needed after that.
    const FishDelivery delivery = RunningDelivery(user);
    const bool tutorial = request.istutorial() == 1 && user.InTutorial();
    Require(tutorial || user.now >= delivery.deliverytime(), Result::FISH_OPEN_DELIVERY_FAIL);
    // Clearing the delivery frees the stone for the next order and keeps this one from being
    // opened twice.
    user.save.clear_delivery();

    Fish& fish = user.AddFish(delivery.fishid(), true);
    // The tutorial fish can be touched right away. This is set before the fish is copied to the
    // reply, so the client sees the same time.
    if (tutorial) fish.set_growthtime(user.now);
    *reply.mutable_addedfish() = fish;
    user.Give(kExp, user.data.Get<Rows::Fish>(fish.fishid()).Acquire_Xp);
    user.RecordFor(fish.fishid(), {Summon, Summon_Once, Summon_Calling, Summon_Calling_Once});
    user.RecordFor(delivery.recipeid(), {Use_Recipe});
    user.Record(Summon_All);
    user.Record(Summon_Calling_All);
}

void BuyRecipe(User& user, const Fish_Buy_Recipe_Request& request, Fish_Buy_Recipe_Response& reply) {
    const auto& recipe =
        user.data.Get<Rows::Fish_Recipe>(request.recipeid(), Result::FISH_BUY_RECIPE_NO_TABLE_FISH_RECIPE);
    // A shop recipe with a price of 0 is refused, not given away.
    Require(recipe.Recipe_Type == eRecipeType::Shop && recipe.Buy_Item_Count > 0,
            Result::FISH_BUY_RECIPE_NO_TABLE_WRONG_TYPE);
    // This comes before Pay, so a recipe the user already has is not charged again.
    Require(!user.IsRecipeOpen(recipe.Recipe_ID), Result::FISH_BUY_RECIPE_FAIL_TO_ADD);
    user.Pay(recipe.Buy_Item_ID, recipe.Buy_Item_Count, Result::FISH_BUY_RECIPE_FAIL_TO_SUB_ITEMS);
    *reply.mutable_addedrecipe() = user.OpenRecipe(recipe.Recipe_ID);
}

const Operations kOperations = {
    Serve<ProtocolType::Fish_Delivery>(Order),
    Serve<ProtocolType::Fish_Delivery_Complete>(Finish),
    Serve<ProtocolType::Fish_Delivery_Sub_Time>(CutTime),
    Serve<ProtocolType::Fish_Open_Delivery>(Open),
    Serve<ProtocolType::Fish_Buy_Recipe>(BuyRecipe),
};

}  // namespace
}  // namespace Server
