/*
 * Checks the modified flags that cDocuments keeps and the notices it sends to subscribers.
 * Changes, saves and replacements set or clear flags, and a subscription lasts as long as its
 * cDocSubscription object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "refs/Documents.h"

namespace {

TEST(DocumentsTest, FlagsFollowChangesSavesAndReplacementsAndTheStagePaletteMarksTheStage) {
    cDocuments documents;
    documents.Changed(cDocNotice::List(kDocStagePalette, 1));
    EXPECT_TRUE(documents.Modified(kDocStage));
    EXPECT_FALSE(documents.Modified(kDocCommonPalette));
    documents.Saved(kDocStage);
    EXPECT_FALSE(documents.Modified(kDocStagePalette));
    documents.Replaced(kDocStage, true);
    EXPECT_TRUE(documents.Modified(kDocStage));
    // A set assigned from another takes its flags; its listeners stay.
    int heard = 0;
    cDocSubscription listening(documents, [&](const cDocNotice&) { ++heard; });
    documents = cDocuments();
    EXPECT_FALSE(documents.Modified(kDocStage));
    documents.Changed({kDocWorldMap});
    EXPECT_EQ(heard, 1);
}

TEST(DocumentsTest, RulesHearBeforeViewsAndAListenerMayLeaveWhileANoticeIsUnderWay) {
    cDocuments documents;
    std::vector<std::string> order;
    auto second = std::make_unique<cDocSubscription>(documents, [&](const cDocNotice&) { order.push_back("view 2"); });
    cDocSubscription first(documents, [&](const cDocNotice&) {
        order.push_back("view 1");
        // Destroying the second subscription inside a notice must not disturb the round under way.
        second.reset();
    });
    cDocSubscription rule(
        documents, [&](const cDocNotice&) { order.push_back("rule"); }, cDocuments::eRank::kRule);
    documents.Changed({kDocSystem});
    documents.Changed({kDocSystem});
    // The rule runs first although it subscribed last. View 2 hears the first notice before view 1
    // ends its subscription, so the second notice reaches only the rule and view 1.
    EXPECT_EQ(order, (std::vector<std::string>{"rule", "view 2", "view 1", "rule", "view 1"}));
}

}  // namespace
