#pragma once
// Helpers of the secondary windows' tests: names of table rows, pictures
// written into a package, and a hook that acts on a modal window from inside
// the event loop that runs it.

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

class PackageFixture;
class QWidget;

// Names each test of a table after its row's Name.
struct RowName
{
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row> &Info) const
    {
        return Info.param.Name;
    }
};

// Writes a picture of one colour, in the format of the name's suffix.
void WritePicture(PackageFixture &Package, const QString &Relative, int Width, int Height,
                  QColor Colour = Qt::darkCyan);

// While it lives, calls Act once with the first modal window that comes up,
// from within that window's own event loop; Act must close it. Without a modal
// window it never acts.
class WhenModal : public QObject
{
public:
    explicit WhenModal(std::function<void(QWidget *Modal)> Run);
    int Count = 0;

private:
    QTimer Poll;
    std::function<void(QWidget *)> Act;
};
