// The main list's views: the icon views get the rows when one is chosen, with the selection the
// report had, and hold none while the report is shown.
#include "clsMainList.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

std::vector<ListRow> Rows(const QStringList& numbers) {
    std::vector<ListRow> rows;
    for (const QString& n : numbers) {
        ListRow r;
        r.key = "K_" + n;
        r.cells << n << "Buyer " + n;
        rows.push_back(r);
    }
    return rows;
}

int IconRows(const clsMainList& list) {
    const QAbstractItemModel* m = list.IconView()->model();
    return m ? m->rowCount() : 0;
}

} // namespace

TEST(clsMainList, IconViewsAreFilledWhenShownAndKeepTheSelection) {
    clsMainList list;
    list.resize(600, 400);
    list.show();
    const QList<ListColumn> columns = {{"File #", "number", "File Number", 2.1},
                                       {"Buyers", "buyers", "Buyers", 2}};
    list.SetContent(columns, {80, 120}, Rows({"1", "2", "3"}));
    list.SelectRow(1);
    QApplication::processEvents();
    EXPECT_EQ(IconRows(list), 0) << "hidden, the icon view holds no rows to lay out";

    list.SetView(clsMainList::LargeIcons);
    QApplication::processEvents();
    ASSERT_EQ(IconRows(list), 3);
    EXPECT_EQ(list.IconView()->selectionModel(), list.ReportView()->selectionModel());
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_EQ(list.IconView()->model()->index(2, 0).data().toString(), "3");

    // A choice made among the icons is the list's selection.
    list.IconView()->selectionModel()->setCurrentIndex(list.IconView()->model()->index(2, 0),
                                                       QItemSelectionModel::ClearAndSelect);
    ASSERT_NE(list.SelectedItem(), nullptr);
    EXPECT_EQ(list.SelectedItem()->key, "K_3");

    // Back to the report, refilled, then the list view: the new rows and the selection.
    list.SetView(clsMainList::Report);
    EXPECT_EQ(IconRows(list), 0);
    list.SetContent(columns, {80, 120}, Rows({"7", "8"}));
    list.SelectRow(0);
    list.SetView(clsMainList::List);
    QApplication::processEvents();
    ASSERT_EQ(IconRows(list), 2);
    EXPECT_EQ(list.IconView()->model()->index(1, 0).data().toString(), "8");
    EXPECT_EQ(list.SelectedItem()->key, "K_7");
    list.SelectRow(1);
    EXPECT_EQ(list.IconView()->currentIndex().row(), 1);
}
