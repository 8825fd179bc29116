// A category title wider than the tree: the tree scrolls sideways to show all of it.
#include <QHeaderView>
#include "MainFrmFixture.h"

using namespace orvan;

using CategoryTreeScrollTest = MainFrmTest;

TEST_F(CategoryTreeScrollTest, ALongTitleGivesTheTreeASidewaysScrollBarThatReachesItsEnd) {
    QTreeWidget* tree = frm->ItemSelector;
    auto* branch = new QTreeWidgetItem(tree, QStringList("Budynki"));
    auto* leaf = new QTreeWidgetItem(branch, QStringList("Mały"));
    QApplication::processEvents();
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()); // everything fits

    const QString title = "Punkt startowy gracza numer dwa (drużyna północna, wersja rozszerzona)";
    leaf->setText(0, title);
    tree->expandItem(branch);
    QApplication::processEvents();
    QScrollBar* bar = tree->horizontalScrollBar();
    const int textWidth = tree->fontMetrics().horizontalAdvance(title);
    ASSERT_GT(textWidth, tree->viewport()->width());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    // The column holds the whole text, indented under its branch: nothing is cut.
    const QRect shown = tree->visualItemRect(leaf);
    EXPECT_GE(tree->header()->sectionSize(0), tree->indentation() + textWidth);
    EXPECT_GE(shown.width() + shown.left() + bar->value(), tree->indentation() + textWidth);
    // Scrolled to its end, the end of the column is in view.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_LE(tree->header()->sectionSize(0) - bar->value(), tree->viewport()->width());

    // A wheel turn with Alt over the focused tree scrolls it sideways, as X reports it.
    bar->setValue(0);
    tree->setFocus();
    QWheelEvent e(QPointF(5, 5), tree->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                  QPoint(-120, 0), Qt::NoButton, Qt::AltModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(tree->viewport(), &e);
    EXPECT_GT(bar->value(), 0);
}
