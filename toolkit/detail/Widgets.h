// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt widgets behind the toolkit's own controls, used only inside the toolkit.

#include <QImage>
#include <QWidget>
#include <functional>

namespace toolkit {
class Label;
class RoundedShape;
class DrawingBox;
}  // namespace toolkit

namespace toolkit::detail {

class LabelWidget final : public QWidget {
public:
    explicit LabelWidget(QWidget* parent) : QWidget(parent) {}
    Label* label = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
};

class ShapeWidget final : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    RoundedShape* shape = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A surface that paints its persistent picture; the window itself is one, as is every
// drawing box.
class SurfaceWidget final : public QWidget {
public:
    explicit SurfaceWidget(QWidget* parent) : QWidget(parent) {}
    DrawingBox* box = nullptr;
    std::function<void()> resized;
    std::function<void()> stateChanged;
    std::function<void()> moved;
    std::function<void()> closed;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;
};

}  // namespace toolkit::detail
