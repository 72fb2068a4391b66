// Controls that the page paints itself, under all windowed controls: labels,
// images, shapes and lines.
#pragma once

#include "forms/control.h"
#include "forms/picture.h"

#include <QStringList>
#include <vector>

namespace forms {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public Control, public FontHolder {
public:
    Label(Form* form, const QString& name, int index = -1);
    ControlKind kind() const override { return ControlKind::Label; }

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour c);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    // 0 transparent, 1 opaque (the default).
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);
    bool transparent() const { return backStyle_ == 0; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);


    // The lines as painted: the caption broken at CR/LF and wrapped to the
    // width at blanks.
    QStringList layoutLines() const { return layout().lines; }

    void paint(QPainter& p) override;
    QRect paintBoundsPx() const override;
    void copyFrom(const Control& other) override;

private:
    // What painting needs, worked out when the caption, font or width change
    // rather than on every paint.
    struct Layout {
        bool valid = false;
        double forWidth = 0; // twips
        const FontMetrics* font = nullptr;
        QStringList lines;
        std::vector<double> widths;
    };
    const Layout& layout() const;
    QStringList wrapLines() const;
    void relayout() { layout_.valid = false; }
    void fontChanged() override;
    void autoSizeNow();
    mutable Layout layout_;
    QString caption_;
    Colour foreColor_ = kBlack;
    Colour backColor_ = 0x8000000F;
    int backStyle_ = 1;
    Alignment alignment_ = Alignment::Left;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

class Image : public Control {
public:
    Image(Form* form, const QString& name, int index = -1);
    ControlKind kind() const override { return ControlKind::Image; }

    const Picture& picture() const { return picture_; }
    // With Stretch off, the image takes the picture's own size.
    void setPicture(const Picture& p);
    bool Stretch() const { return stretch_; }
    void setStretch(bool s);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    void paint(QPainter& p) override;
    QRect paintBoundsPx() const override;
    void copyFrom(const Control& other) override;

private:
    Picture picture_;
    // Pictures here are drawings that scale cleanly, and every image is
    // placed with its size at design, so they stretch to fill it unless told.
    bool stretch_ = true;
    int borderStyle_ = 0;
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

class Shape : public Control {
public:
    Shape(Form* form, const QString& name, int index = -1);
    ControlKind kind() const override { return ControlKind::Shape; }

    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind k);
    Colour BorderColor() const { return borderColor_; }
    void setBorderColor(Colour c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    // 0 transparent, 1 solid (the default).
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    Colour FillColor() const { return fillColor_; }
    void setFillColor(Colour c);
    // 0 solid, 1 transparent (the default).
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    // 0 transparent (the default), 1 opaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);

    // Where the outline runs, in page pixels: a circle or square in a box
    // that is not square is centred in it.
    QRectF outlineRectPx() const;
    void paint(QPainter& p) override;
    QRect paintBoundsPx() const override;
    bool hitTest(QPoint) const override { return false; }
    void copyFrom(const Control& other) override;

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    Colour borderColor_ = kBlack;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    Colour fillColor_ = kBlack;
    int fillStyle_ = 1;
    Colour backColor_ = kWhite;
    int backStyle_ = 0;
};

class Line : public Control {
public:
    Line(Form* form, const QString& name, int index = -1);
    ControlKind kind() const override { return ControlKind::Line; }

    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void setEnds(double x1, double y1, double x2, double y2);
    // Both ends in twips, whatever the scale unit.
    void moveByTwips(double dx, double dy);

    Colour BorderColor() const { return borderColor_; }
    void setBorderColor(Colour c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);

    void paint(QPainter& p) override;
    QRect paintBoundsPx() const override;
    bool hitTest(QPoint) const override { return false; }
    void copyFrom(const Control& other) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0; // twips
    Colour borderColor_ = kBlack;
    int borderWidth_ = 1;
};

} // namespace forms
