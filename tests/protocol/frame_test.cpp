/*
 * Pins the gateway's byte formats and lookup tables with literal values, since a round trip alone
 * would pass if both directions shared a mistake. The checksum and the scrambler are tested first,
 * because the frame tests rest on them: a frame carries the checksum of its payload after
 * scrambling. Compressed replies, routes and result names follow, each with input that must find
 * nothing or be refused.
 */
#include "protocol/frame.h"

#include <gtest/gtest.h>

#include "protocol/network_result.h"
#include "protocol/routes.h"

namespace CommonLib::Protocol {
namespace {

using namespace std::string_literals;

TEST(GatewayFrame, ChecksumMatchesThePublishedCheckValues) {
    EXPECT_EQ(CRCChecker::GetCRC("123456789"), 0x89A1897Fu);
    EXPECT_EQ(CRCChecker::GetCRC("abc"), 0x2C17398Cu);
    EXPECT_EQ(CRCChecker::GetCRC(""), 0u);
}

TEST(GatewayFrame, TheChecksumAndTheScramblerStopAtAnEndPosition) {
    uint32_t crc = 1;
    // The second number is an end position, not a length: 2 to 11 covers the nine digits. The
    // checksum starts at 1 to show that the old value is overwritten and not continued.
    EXPECT_TRUE(CRCChecker::INSTANCE().GetCRC("..123456789..", 2, 11, crc));
    EXPECT_EQ(crc, 0x89A1897Fu);

    std::string data = "ABCDE";
    // Key 0x20 flips the case of a letter, so only positions 1 and 2 change.
    EXPECT_TRUE(XORCryptor(0x20).Encrypt(data, 1, 3));
    EXPECT_EQ(data, "AbcDE");
    EXPECT_TRUE(CryptManager::INSTANCE().Encrypt(data, 0, 5));
    EXPECT_TRUE(CryptManager::INSTANCE().Decrypt(data, 0, 5));
    EXPECT_EQ(data, "AbcDE");
}

TEST(GatewayFrame, IsLittleEndianWithTheChecksumOverTheScrambledPayload) {
    // The key's low byte turns "ABC" into "abc", whose checksum is known.
    const Frame frame{ProtocolType::Auth_Login, "tk", 5, "ABC"};
    // In order: checksum 0x2C17398C, operation 1000 as E8 03, token length 2, the token, the
    // number 5 and the scrambled payload. The s suffix keeps the zero bytes.
    const std::string bytes = "\x8C\x39\x17\x2C\xE8\x03\x02\0\0\0tk\x05\0\0\0"s + "abc";
    EXPECT_EQ(EncodeFrame(frame, 0xFF20), bytes);
    EXPECT_EQ(DecodeFrame(bytes, 0x20), frame);
}

TEST(GatewayFrame, RefusesTruncatedDamagedAndOverlongFrames) {
    const std::string bytes = EncodeFrame({ProtocolType::Fish_List, "token", 1, "payload"});
    for (size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(DecodeFrame(bytes.substr(0, length)));
    EXPECT_FALSE(DecodeFrame(bytes + "x"));
    // The token length is 0xFFFFFFFF, which must fail whether it is read as huge or as negative.
    EXPECT_FALSE(DecodeFrame("\0\0\0\0\xE8\x03\xFF\xFF\xFF\xFF\0\0\0\0"s));
}

TEST(GatewayFrame, ACompressedReplyIsCutToItsLengthAndNeverPadded) {
    const std::string plain(20000, 'f');
    EXPECT_EQ(DecompressReply(CompressReply(plain)), plain);
    EXPECT_EQ(DecompressReply(CompressReply("")), "");

    // The first four bytes hold the plain length. With the stream of "abc", 2 cuts the text to
    // "ab", while a length beyond the stream's content is refused.
    const std::string stream = CompressReply("abc").substr(4);
    EXPECT_EQ(DecompressReply("\x02\0\0\0"s + stream), "ab");
    EXPECT_FALSE(DecompressReply("\xFF\xFF\xFF\x7F"s + stream));
    EXPECT_FALSE(DecompressReply("\xFF\xFF\xFF\xFF"s + stream));
    EXPECT_FALSE(DecompressReply("\x03\0\0\0not gzip"s));
    EXPECT_FALSE(DecompressReply("\x03"));
}

// The verb is part of the key: Delete and Post on the same path find 1201 and 1202.
TEST(GatewayRoutes, TheVerbAndTheClosedPathFindTheOperation) {
    const auto find = [](auto method, auto uri) { return HTTP_PROTOCOL::Find(HTTP_PROTOCOL::MakeKey(method, uri)); };
    EXPECT_EQ(find("Post", "Account/Asset"), ProtocolType{1104});
    EXPECT_EQ(find("Delete", "Fish/"), ProtocolType{1201});
    EXPECT_EQ(find("Post", "Fish/"), ProtocolType{1202});
    EXPECT_FALSE(find("Get", "Fish/"));
}

TEST(GatewayResults, ACodeHasItsOwnNameOrElseItsDigits) {
    EXPECT_EQ(ResultName(eNetworkResult::NETWORK_BASE), "AUTH_FAIL_TO_FIND_CACHE");
    EXPECT_EQ(ResultName(eNetworkResult{2646}), "FRIEND_CLEAN_ALREADY_CLEANING");
    EXPECT_EQ(ResultName(eNetworkResult{5059}), "CLEAN_RANDOM_START_ALREADY_HELPED");
    EXPECT_EQ(ResultName(eNetworkResult{5218}), "END");
    EXPECT_EQ(ResultName(eNetworkResult{777}), "777");
}

}  // namespace
}  // namespace CommonLib::Protocol
