#include <fmt/format.h>
#include <re2/re2.h>

#include "framework/util/io.h"
#include "platform/text/strings.h"

namespace NN::IO {
namespace {

// The code points that are an emoji by themselves in Unicode Emoji 11.0.
constexpr std::string_view kSingleEmoji =
    R"(\x{00A9}\x{00AE}\x{203C}\x{2049}\x{2122}\x{2139}\x{2194}-\x{2199}\x{21A9}-\x{21AA}\x{231A}-\x{231B}\x{2328})"
    R"(\x{23CF}\x{23E9}-\x{23F3}\x{23F8}-\x{23FA}\x{24C2}\x{25AA}-\x{25AB}\x{25B6}\x{25C0}\x{25FB}-\x{25FE})"
    R"(\x{2600}-\x{2604}\x{260E}\x{2611}\x{2614}-\x{2615}\x{2618}\x{261D}\x{2620}\x{2622}-\x{2623}\x{2626}\x{262A})"
    R"(\x{262E}-\x{262F}\x{2638}-\x{263A}\x{2640}\x{2642}\x{2648}-\x{2653}\x{2660}\x{2663}\x{2665}-\x{2666}\x{2668})"
    R"(\x{267B}\x{267E}-\x{267F}\x{2692}-\x{2697}\x{2699}\x{269B}-\x{269C}\x{26A0}-\x{26A1}\x{26AA}-\x{26AB})"
    R"(\x{26B0}-\x{26B1}\x{26BD}-\x{26BE}\x{26C4}-\x{26C5}\x{26C8}\x{26CE}-\x{26CF}\x{26D1}\x{26D3}-\x{26D4})"
    R"(\x{26E9}-\x{26EA}\x{26F0}-\x{26F5}\x{26F7}-\x{26FA}\x{26FD}\x{2702}\x{2705}\x{2708}-\x{270D}\x{270F}\x{2712})"
    R"(\x{2714}\x{2716}\x{271D}\x{2721}\x{2728}\x{2733}-\x{2734}\x{2744}\x{2747}\x{274C}\x{274E}\x{2753}-\x{2755})"
    R"(\x{2757}\x{2763}-\x{2764}\x{2795}-\x{2797}\x{27A1}\x{27B0}\x{27BF}\x{2934}-\x{2935}\x{2B05}-\x{2B07})"
    R"(\x{2B1B}-\x{2B1C}\x{2B50}\x{2B55}\x{3030}\x{303D}\x{3297}\x{3299}\x{1F004}\x{1F0CF}\x{1F170}-\x{1F171})"
    R"(\x{1F17E}-\x{1F17F}\x{1F18E}\x{1F191}-\x{1F19A}\x{1F201}-\x{1F202}\x{1F21A}\x{1F22F}\x{1F232}-\x{1F23A})"
    R"(\x{1F250}-\x{1F251}\x{1F300}-\x{1F321}\x{1F324}-\x{1F393}\x{1F396}-\x{1F397}\x{1F399}-\x{1F39B})"
    R"(\x{1F39E}-\x{1F3F0}\x{1F3F3}-\x{1F3F5}\x{1F3F7}-\x{1F4FD}\x{1F4FF}-\x{1F53D}\x{1F549}-\x{1F54E})"
    R"(\x{1F550}-\x{1F567}\x{1F56F}-\x{1F570}\x{1F573}-\x{1F57A}\x{1F587}\x{1F58A}-\x{1F58D}\x{1F590})"
    R"(\x{1F595}-\x{1F596}\x{1F5A4}-\x{1F5A5}\x{1F5A8}\x{1F5B1}-\x{1F5B2}\x{1F5BC}\x{1F5C2}-\x{1F5C4})"
    R"(\x{1F5D1}-\x{1F5D3}\x{1F5DC}-\x{1F5DE}\x{1F5E1}\x{1F5E3}\x{1F5E8}\x{1F5EF}\x{1F5F3}\x{1F5FA}-\x{1F64F})"
    R"(\x{1F680}-\x{1F6C5}\x{1F6CB}-\x{1F6D2}\x{1F6E0}-\x{1F6E5}\x{1F6E9}\x{1F6EB}-\x{1F6EC}\x{1F6F0})"
    R"(\x{1F6F3}-\x{1F6F9}\x{1F910}-\x{1F93A}\x{1F93C}-\x{1F93E}\x{1F940}-\x{1F945}\x{1F947}-\x{1F970})"
    R"(\x{1F973}-\x{1F976}\x{1F97A}\x{1F97C}-\x{1F9A2}\x{1F9B0}-\x{1F9B9}\x{1F9C0}-\x{1F9C2}\x{1F9D0}-\x{1F9FF})";

// The pairs of regional indicators that make a flag.
constexpr std::string_view kFlagRegions =
    "AC AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY "
    "BZ CA CC CD CF CG CH CI CK CL CM CN CO CP CR CU CV CW CX CY CZ DE DG DJ DK DM DO DZ EA EC EE EG EH ER ES ET EU "
    "FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU IC ID IE IL IM IN "
    "IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG "
    "MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL "
    "PM PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ TA TC TD "
    "TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM UN US UY UZ VA VC VE VG VI VN VU WF WS XK YE YT ZA ZM ZW ";

constexpr char32_t kRegionalIndicatorA = 0x1F1E6;
constexpr std::u32string_view kSpecialCharacters = U"`~!@#$%^&*()_+={}[]|\\:;\u201C\u2019<,>.?\u0E50\u0E3F";

std::string FlagPattern() {
    std::u32string pattern;
    for (const char letter : Platform::Strings::Trim(kFlagRegions)) {
        pattern += letter == ' ' ? U'|' : kRegionalIndicatorA + (letter - 'A');
    }
    return Platform::Strings::ToUtf8(pattern);
}

std::string EmojiPattern() {
    const std::string keycap = R"([#*0-9]\x{FE0F}?\x{20E3})";
    const std::string taggedFlag = R"(\x{1F3F4}[\x{E0020}-\x{E007E}]+\x{E007F})";
    const std::string styled = fmt::format("[{}]{}", kSingleEmoji, R"([\x{FE0F}\x{1F3FB}-\x{1F3FF}]?)");
    const std::string joined = styled + R"((?:\x{200D})" + styled + ")*";
    return Platform::Strings::Join("|", {keycap, taggedFlag, FlagPattern(), joined});
}

const RE2& Emoji() {
    static const RE2 pattern(EmojiPattern());
    return pattern;
}

}  // namespace

// No input uses this any more: the coupon, guest-book and text-edit windows refuse special characters as they are typed
// and strip emoji from the whole text on every change, which also catches emoji outside the first plane.
bool IsInvalidChar(char16_t unit) {
    return !RE2::FullMatch(Platform::Strings::ToUtf8(std::u16string(1, unit)), Emoji());
}

bool GetEmojiRemovedString(const std::string& text, std::string& withoutEmoji) {
    withoutEmoji = text;
    return RE2::GlobalReplace(&withoutEmoji, Emoji(), "") > 0;
}

bool HasSpecialString(const std::string& text) {
    return Platform::Strings::ToUtf32(text).find_first_of(kSpecialCharacters) != std::u32string::npos;
}

}  // namespace NN::IO
