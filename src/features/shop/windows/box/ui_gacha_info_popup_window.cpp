/*
 * Fills the window that lists what an item box can give. Show reads a box ID from its first value
 * and builds two sets of rows, the reward counts with their ratios and the pieces with a chance
 * from PieceChance. The rows go to two recycled lists, whose cells unpack them again in
 * ScrollCellContent. Show depends on the table that _OnInitialize fetches.
 */
#include "features/shop/windows/box/ui_gacha_info_popup_window.h"

#include <algorithm>

#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/shop/tables/shop_table.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {

// A tier rate of 2500 shared by 5 pieces gives 1/5 * 0.25 * 100 = 5 percent. A tier without pieces
// yields 0 instead of a division by zero.
float PieceChance(int tierRate, int piecesOfTier) {
    if (piecesOfTier < 1) return 0;
    return 1.0f / static_cast<float>(piecesOfTier) * (static_cast<float>(tierRate) * 0.0001f) * 100.0f;
}

NEROVA_DESCRIBE(UIShopGachaPeiceItem, FIELDS(rewardCountText, rewardRateText));
NEROVA_COMPONENT(UIShopGachaPeiceItem);

void UIShopGachaPeiceItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<UIItemInfo>();
    if (!row) return;
    rewardCountText->SetText(STD::Format("x{0}", row->rewardCount));
    // The ratio is printed as it stands, as a whole percent, unlike the pieces' chance, which is
    // computed first.
    rewardRateText->SetText(STD::Format("{0}%", row->rewardCountsRatio));
}

NEROVA_DESCRIBE(UIShopGachaETCItem, FIELDS(iconImage, nameText, percentText));
NEROVA_COMPONENT(UIShopGachaETCItem);

void UIShopGachaETCItem::ScrollCellContent(const Value& value) {
    const auto row = value.TryGet<UIItemInfo>();
    if (!row || !row->boxListData) return;
    const auto item = Framework::GetTable<Items_Table>()->GetData(row->boxListData->boxList.Reward_Piece_ID);
    nameText->SetText(item ? LocalString::Get(item->nameCode) : std::string());
    if (item) iconImage->SetSprite(NN::GUI::GetIconSprite(item->iconID));
    // Despite its name, tierRate holds the finished result of PieceChance here, so 5 is printed as
    // 5.00%.
    percentText->SetText(STD::Format("{0:F2}%", row->tierRate));
}

NEROVA_DESCRIBE(UIGachaInfoPopupWindow, FIELDS(peiceLoopScroll, etcLoopScroll, titleText));
NEROVA_COMPONENT(UIGachaInfoPopupWindow);

void UIGachaInfoPopupWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    if (!shopTable) shopTable = Framework::GetTable<Shop_Table>();
}

void UIGachaInfoPopupWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // The base Show has already run by now, so these early returns skip only the filling of the
    // title and lists.
    if (values.Count() == 0 || !shopTable) return;
    const auto box = shopTable->GetShopBoxData(values.Get<int>(0));
    if (!box) return;
    titleText->SetText(LocalString::Get(box->productName));

    std::vector<UIShopGachaPeiceItem::UIItemInfo> counts;
    for (size_t i = 0; i < box->rewardCounts.size(); ++i) {
        // Counts and ratios are paired by index; a count beyond the end of the ratios is listed
        // with 0.
        const int ratio = i < box->rewardCountsRatio.size() ? box->rewardCountsRatio[i] : 0;
        counts.push_back({box->rewardCounts[i], ratio});
    }
    peiceLoopScroll->SetItems(counts);
    peiceLoopScroll->SetTotalCount(static_cast<int>(counts.size()));
    peiceLoopScroll->RefillCells();
    // Both lists open at their first line, the counts in the catalogue's order and the likeliest pieces; put at their
    // far end, they would open on their last lines with the first ones out of sight.
    peiceLoopScroll->SetProgress(0);

    std::vector<UIShopGachaETCItem::UIItemInfo> pieces;
    for (const Ref<BoxListData>& piece : shopTable->GetBoxListDataByTier(box->rewardTiers)) {
        const int tier = piece->boxList.Tier;
        pieces.push_back({PieceChance(box->rewardRateDic.Get(tier), shopTable->boxTierCount.Get(tier)), piece});
    }
    // Pieces of one tier have equal chances, so ties are common; the stable sort keeps them in the
    // table's order.
    std::ranges::stable_sort(pieces, std::greater{}, &UIShopGachaETCItem::UIItemInfo::tierRate);
    etcLoopScroll->SetItems(pieces);
    etcLoopScroll->SetTotalCount(static_cast<int>(pieces.size()));
    etcLoopScroll->RefillCells();
    etcLoopScroll->SetProgress(0);
}

}  // namespace Game
