// One item that an opened box gave: its stored count before the box and after it.
#pragma once

namespace Game {

struct EtcItemCountObject {
    int ItemID = 0;
    int BeforeCnt = 0;
    int AfterCnt = 0;
};

}  // namespace Game
