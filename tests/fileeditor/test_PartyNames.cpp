// The composed party texts: plain list and vesting text for one to four names, with phrases and
// with empty slots between names.
#include "modPartyNames.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Each case holds four slots of name and phrase. The list text ignores phrases, while the vesting
// text uses them.
struct Case {
    const char* name;
    QList<PartyName> parts;
    const char* list;
    const char* vested;
};

// The list joins filled names with ", " and puts " and " before the last one. The vesting text
// adds a comma before "and" once there are three or more names. A filled slot's phrase stands in
// for the separator after its name: B's ", joint tenants" gives "A, B, joint tenants C". A phrase
// on the last filled slot ends the text.
TEST(PartyNames, ListAndVestingTextJoinTheFilledSlotsWithTheirOwnPhrases) {
    const Case cases[] = {
        {"nobody", {{}, {}, {}, {}}, "", ""},
        {"one", {{"John Smith", ""}, {}, {}, {}}, "John Smith", "John Smith"},
        {"one with a phrase",
         {{"John Smith", ", a single man"}, {}, {}, {}},
         "John Smith",
         "John Smith, a single man"},
        {"two",
         {{"John Q Smith", ""}, {"Mary Smith", ""}, {}, {}},
         "John Q Smith and Mary Smith",
         "John Q Smith and Mary Smith"},
        {"two, joint tenants",
         {{"John Smith", " and "}, {"Mary Smith", ", as joint tenants"}, {}, {}},
         "John Smith and Mary Smith",
         "John Smith and Mary Smith, as joint tenants"},
        {"three", {{"A", ""}, {"B", ""}, {"C", ""}, {}}, "A, B and C", "A, B, and C"},
        {"three, phrase after the second",
         {{"A", ""}, {"B", ", joint tenants"}, {"C", ""}, {}},
         "A, B and C",
         "A, B, joint tenants C"},
        {"four", {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}}, "A, B, C and D", "A, B, C, and D"},
        // A gap drops nobody and leaves no empty name between separators.
        {"slots 1 and 3", {{"A", ""}, {}, {"C", ""}, {}}, "A and C", "A and C"},
        {"slots 2, 3 and 4",
         {{}, {"B", ""}, {"C", ""}, {"D", ", trustees"}},
         "B, C and D",
         "B, C, and D, trustees"},
        {"slot 4 alone keeps its phrase", {{}, {}, {}, {"D", ", trustee"}}, "D", "D, trustee"},
        {"phrase of an empty slot is dropped",
         {{"A", ""}, {"", " XX "}, {"C", ""}, {}},
         "A and C",
         "A and C"},
    };
    // Both functions receive the same four slots, so each case pins the list and the vesting text
    // together.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinPartyNames(c.parts), QString::fromUtf8(c.list));
        EXPECT_EQ(BuildVestingText(c.parts), QString::fromUtf8(c.vested));
    }
}

} // namespace
