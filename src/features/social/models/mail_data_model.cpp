/*
 * Turns a post from the server into the client's mail record, lists its rewards in the form the
 * windows draw, and decides which mails are new. A mail is new when its id is neither in the
 * loaded post box nor in the list of opened mails, so that list has to be filled before AddMail
 * runs.
 */
#include "features/social/models/mail_data_model.h"

#include <algorithm>

#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "protocol/messages/Postbox.pb.h"

namespace Game {
namespace {

using Define_UI::eItemCategory;

// Ids from kLife to kSeaweed count as currency, both ends included, except kExp, which is listed
// as an item.
eItemCategory CategoryOf(int itemID) {
    const bool isCurrency = itemID >= ItemId::kLife && itemID <= ItemId::kSeaweed && itemID != ItemId::kExp;
    return isCurrency ? eItemCategory::Wealth : eItemCategory::Item;
}

}  // namespace

MailInfo::MailInfo(const CommonLib::Protocol::Post& post)
    : m_nID(post.postid()),
      m_strSender(post.sender()),
      m_strTitle(post.title()),
      m_strMsg(post.body()),
      m_isDeletable(post.deletable() == 1),
      m_lDeleteTime(post.deletetime()),
      m_isReceived(post.received() == 1),
      m_nFishID(post.rewardfishid()) {
    for (const auto& reward : post.rewards()) m_lstRewards.push_back({reward.itemid(), reward.stack()});
}

std::vector<ItemType> MailInfo::GetRewardItemType() const {
    std::vector<ItemType> entries;
    for (const RewardInfo& reward : m_lstRewards)
        entries.push_back({CategoryOf(reward.m_nID), reward.m_nID, reward.m_nCount});
    if (m_nFishID > 0) entries.push_back({eItemCategory::Fish, m_nFishID, 1});
    return entries;
}

void MailDataModel::AddMail(int postID, const Ref<MailInfo>& mail) {
    // Tested before Set, which would make ContainsKey true for this id.
    if (!m_dicMails.ContainsKey(postID) && !UserDB()->m_cMailLocalModel->IsContains(postID)) mail->isNew = true;
    m_dicMails.Set(postID, mail);
}

void MailLocalDataModel::Add(int postID) {
    if (!IsContains(postID)) OpenMailList.push_back(postID);
}

bool MailLocalDataModel::IsContains(int postID) const {
    return std::ranges::count(OpenMailList, postID) > 0;
}

}  // namespace Game
