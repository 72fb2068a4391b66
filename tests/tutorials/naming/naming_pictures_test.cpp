// The element pictures of the naming pages are drawn whole: nothing of a
// drawing runs past its own frame, where it would be cut off flat.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "forms/picture.h"

TEST(NamingPictures, EveryCompoundPictureStaysInsideItsFrame)
{
    const QStringList names = QDir(QStringLiteral(":/assets/compounds")).entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const forms::Picture pic = forms::Picture::load(QStringLiteral(":/assets/compounds/") + name);
        ASSERT_FALSE(pic.isEmpty()) << name.toStdString();
        QImage img(160, 160, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        pic.draw(p, QRectF(0, 0, 160, 160), true);
        p.end();
        int edge = 0;
        for (int i = 0; i < 160; ++i)
            for (QPoint at : {QPoint(i, 0), QPoint(i, 159), QPoint(0, i), QPoint(159, i)})
                edge += qAlpha(img.pixel(at)) > 32;
        EXPECT_EQ(edge, 0) << name.toStdString() << " reaches its frame's edge";
    }
}
