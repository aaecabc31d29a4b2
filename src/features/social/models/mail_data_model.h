// The client's copy of the post box, and the list of mails that have been opened on this device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/item_records.h"
#include "framework/core/data_model.h"
#include "framework/core/map_container.h"

namespace CommonLib::Protocol {
class Post;
}

namespace Game {

struct MailInfo {
    MailInfo() = default;
    explicit MailInfo(const CommonLib::Protocol::Post& post);

    // The rewards as they are shown, the fish last.
    std::vector<ItemType> GetRewardItemType() const;

    int m_nID = 0;
    std::string m_strSender;
    std::string m_strTitle;
    std::string m_strMsg;
    std::string m_strURL;
    bool m_isDeletable = false;
    int64_t m_lDeleteTime = 0;
    bool m_isReceived = false;
    std::vector<RewardInfo> m_lstRewards;
    int m_nFishID = 0;
    bool isNew = false;
};

class MailDataModel : public DataModelBase {
public:
    // A mail that was neither here before nor ever opened is marked new.
    void AddMail(int postID, const Ref<MailInfo>& mail);
    void RemoveMail(int postID) { m_dicMails.Remove(postID); }

    MapContainer<int, Ref<MailInfo>> m_dicMails;
};

class MailLocalDataModel {
public:
    void Add(int postID);
    bool IsContains(int postID) const;
    void Clear() { OpenMailList.clear(); }

    std::vector<int> OpenMailList;
};

}  // namespace Game
