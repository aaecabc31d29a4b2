// The packets of friends, visits, guest books and likes.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Friend.pb.h"

namespace Game {

// Declared with its underlying type but without enumerators, which is enough to store and pass the
// value by itself. Code that needs a named vote type must include the full definition.
enum class eVisitVoteType : int;

struct RecommendFriendListRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_RECOMMEND_FRIEND_LIST, Protocol::Recommend_Friend_List_Response> {
    // Replaces the name that the base derives from the type with a fixed text, so renaming the
    // type does not change what is logged.
    std::string _GetLogBody() const override { return "RecommendFreindListRecvPacket"; }
};
// The default done is an empty action, so callers that only rely on the response packet can leave
// it out.
struct RecommendFriendListSendPacket : SendPacket<RecommendFriendListRecvPacket> {
    void preSetData(Action<> done = {});
};

// Adds nothing to the base: the ID ties this type to its protocol, and the friends are read from
// netResponse.
struct FriendListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_FRIEND_LIST, Protocol::Friend_List_Response> {};
struct FriendListSendPacket : SendPacket<FriendListRecvPacket> {
    void preSetData(Action<> done = {});
};

// A search that finds nobody succeeds with an empty netResponse.
struct FriendSearchRecvPacket : RecvPacket<eProtocolID::PROTOCOL_FRIEND_SEARCH, Protocol::Friend_Search_Response> {};
// Keeps the search terms until the request starts, and overrides the refusal path so that no match
// is not reported as a failure.
struct FriendSearchSendPacket : SendPacket<FriendSearchRecvPacket> {
    void preSetData(const std::string& name, bool isUID, int page);
    void _OnRefused(eNetworkResult result) override;

    // Holds the search text in either mode; isUID travels beside it to say whether the text is to
    // be taken as a uid.
    std::string name;
    bool isUID = false;
    int page = 0;
};

struct FriendDeleteRecvPacket : RecvPacket<eProtocolID::PROTOCOL_FRIEND_DELETE, Protocol::Friend_Delete_Response> {
    // Filled from the request by the success step of FriendDeleteSendPacket. Without that step it
    // stays 0, so read it only after a success.
    uint32_t friendUID = 0;
};
struct FriendDeleteSendPacket : SendPacket<FriendDeleteRecvPacket> {
    void preSetData(uint32_t uid, Action<> done = {});

    uint32_t uid = 0;
};

struct FriendCommentRecvPacket : RecvPacket<eProtocolID::PROTOCOL_FRIEND_COMMNET, Protocol::Friend_Comment_Response> {};
// Has no done parameter, unlike the delete and add requests, so completion is seen through
// FriendCommentRecvPacket.
struct FriendCommentSendPacket : SendPacket<FriendCommentRecvPacket> {
    void preSetData(uint32_t uid, const std::string& comment);

    uint32_t uid = 0;
    std::string comment;
};

// Unlike the delete response it has no uid of its own; whatever a listener needs about the new
// friend must come from netResponse.
struct FriendAddRecvPacket : RecvPacket<eProtocolID::PROTOCOL_FRIEND_ADD, Protocol::Friend_Add_Response> {};
struct FriendAddSendPacket : SendPacket<FriendAddRecvPacket> {
    void preSetData(uint32_t uid, Action<> done = {});

    uint32_t uid = 0;
};

struct VisitFriendRecvPacket : RecvPacket<eProtocolID::PROTOCOL_FRIEND_VISIT, Protocol::Friend_Visit_Response> {
    // Starts at 0 and gets the visited uid on success, before listeners run.
    uint32_t friendUID = 0;
};
struct VisitFreindSendPacket : SendPacket<VisitFriendRecvPacket> {
    void preSetData(uint32_t uid, Action<> done = {});

    uint32_t uid = 0;
};

struct GetUserDetailRecvPacket : RecvPacket<eProtocolID::PROTOCOL_GET_USER_DETAIL, Protocol::Detail_Get_Response> {
    // Whose details were asked for: the reply does not say, and the player's own ranks are taken only from the
    // player's own details.
    uint32_t gameUID = 0;
};
struct GetUserDetailSendPacket : SendPacket<GetUserDetailRecvPacket> {
    void preSetData(uint32_t gameUID, Action<> done = {});

    // Copied to the field of the same name in the response, where it identifies the subject of the
    // details.
    uint32_t gameUID = 0;
};

struct FriendCleanInfoRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_FRIEND_CLEAN_INFO, Protocol::Friend_Clean_Info_Response> {};
// Asks for the cleaning state of one friend, with the friend's uid as the sole argument.
struct FriendCleanInfoSendPacket : SendPacket<FriendCleanInfoRecvPacket> {
    void preSetData(uint32_t friendUID, Action<> done = {});

    uint32_t friendUID = 0;
};

struct FriendCleanCreateRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_FRIEND_CLEAN_CREATE, Protocol::Friend_Clean_Create_Response> {};
// Differs from FriendCleanInfoSendPacket in also sending node ids, and uses its own protocol ID so
// that listeners can tell the two replies apart.
struct FriendCleanCreateSendPacket : SendPacket<FriendCleanCreateRecvPacket> {
    void preSetData(uint32_t friendUID, const std::vector<int16_t>& emptyNodeIDs, Action<> done = {});

    uint32_t friendUID = 0;
    // An owned copy, which may be empty; an empty vector is passed on as it is, with no check
    // before the request.
    std::vector<int16_t> emptyNodeIDs;
};

struct FriendCleanRecvPacket : RecvPacket<eProtocolID::PROTOCOL_FRIEND_CLEAN, Protocol::Friend_Clean_Response> {
    // The node that was asked to be cleaned, set from the request on success. As 0 is also the
    // default, it says nothing by itself about whether the clean worked.
    int16_t nodeID = 0;
};
// Node and pollutant ids are 16 bits wide, the same width as the ids in
// FriendCleanCreateSendPacket.
struct FriendCleanSendPacket : SendPacket<FriendCleanRecvPacket> {
    void preSetData(uint32_t friendUID, int16_t nodeID, int16_t pollutantID, Action<> done = {});
    // Handles the case of a node already being cleaned, on top of the base's refusal handling.
    void _OnRefused(eNetworkResult result) override;

    uint32_t friendUID = 0;
    int16_t nodeID = 0;
    int16_t pollutantID = 0;
};

struct GuestBookInsertRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_GUESTBOOK_INSERT, Protocol::GuestBook_Insert_Response> {};
struct GuestBookInsertSendPacket : SendPacket<GuestBookInsertRecvPacket> {
    void preSetData(uint32_t gameUID, const std::string& comment, bool isSecret, Action<> done = {});

    uint32_t gameUID = 0;
    std::string comment;
    bool isSecret = false;
};

struct GuestBookDeleteRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_GUESTBOOK_DELETE, Protocol::GuestBook_Delete_Response> {};
// Takes a page that the update request does not have, so the two argument lists are not
// interchangeable even though both name an entry by gameUID and seq.
struct GuestBookDeleteSendPacket : SendPacket<GuestBookDeleteRecvPacket> {
    void preSetData(uint32_t gameUID, int seq, int page, bool isReply, Action<> done = {});

    uint32_t gameUID = 0;
    int seq = 0;
    int page = 0;
    bool isReply = false;
};

struct GuestBookUpdateRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_GUESTBOOK_UPDATE, Protocol::GuestBook_Update_Response> {};
// Sends the full new text and secrecy flag, not a difference, so a caller changing only one of
// them must still supply the other's current value.
struct GuestBookUpdateSendPacket : SendPacket<GuestBookUpdateRecvPacket> {
    void preSetData(uint32_t gameUID, int seq, const std::string& comment, bool isSecret, bool isReply,
                    Action<> done = {});

    uint32_t gameUID = 0;
    int seq = 0;
    std::string comment;
    bool isSecret = false;
    bool isReply = false;
};

struct GuestBookListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_GUESTBOOK_LIST, Protocol::GuestBook_List_Response> {
    // The owner asked for in the request; a listener can compare it with the guest book on display
    // before using the entries.
    uint32_t guestBookGameUID = 0;
};
struct GuestBookListSendPacket : SendPacket<GuestBookListRecvPacket> {
    void preSetData(uint32_t gameUID, int page, Action<> done = {});

    uint32_t gameUID = 0;
    int page = 0;
};

struct LikeListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_LIKE_LIST, Protocol::Like_List_Response> {};
// Passes its own variant flags in place of the default 0, and takes neither arguments nor a done
// action.
struct LikeListSendPacket : SendPacket<LikeListRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

// The like's type travels as the number it is given, unconverted.
struct LikeClickRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_LIKE_CLICK, Protocol::Like_Click_Response> {};
// Uses the same flags as LikeListSendPacket. Its fields are read by the function set in preSetData
// when the request starts.
struct LikeClickSendPacket : SendPacket<LikeClickRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(uint32_t uid, eVisitVoteType likeType);

    uint32_t m_nUID = 0;
    // The empty braces give the value 0 without needing an enumerator, since none is visible from
    // the declaration above.
    eVisitVoteType m_eLikeType{};
};

}  // namespace Game
