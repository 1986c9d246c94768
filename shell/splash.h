#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

class QWidget;

// Top-left corner that centres a picture on the available area. Integer division truncates
// toward zero, so a picture larger than the area sticks out by half the excess on each side.
QPoint SplashPosition(const QRect& available, int pictureWidth, int pictureHeight);

// Whether the platform plugin can cut a window to a shape: X11 can; offscreen, Wayland and
// the like ignore or refuse masks.
bool PlatformSupportsMasks(const QString& platformName);

// The part of the picture that is shown: every pixel except those exactly of the key colour.
// Empty for a null picture.
QRegion ColorKeyRegion(const QPixmap& picture, const QColor& key);

// The banner shown while the program starts. The owner shows it, waits without running
// the event loop, and closes it; the picture must therefore be on screen when Show returns.
class CSplash {
  public:
    explicit CSplash(QPixmap banner);
    // Does not close the window as such (the owner calls Close), but deletes one left
    // behind so that no top-level widget outlives its splash.
    virtual ~CSplash();
    CSplash(const CSplash&) = delete;
    CSplash& operator=(const CSplash&) = delete;

    // Closes any earlier window, then makes a frameless, topmost tool window titled "Banner",
    // centred on the primary screen's available area, painted before returning. Pixels of
    // colorKey are cut out where the platform supports masks. Without a picture the window
    // is made with zero size and stays hidden: there is nothing to show.
    QWidget* Show();
    // Deletes the window, if any; harmless when there is none.
    void Close();

    // The window shown, if any; the rest is fixed when the splash is made.
    QWidget* Window() const { return splashWindow; }
    const QColor& ColorKey() const { return colorKey; }
    int PictureWidth() const { return pictureWidth; }
    int PictureHeight() const { return pictureHeight; }
    const QPixmap& Picture() const { return picture; }
    // The window's object name.
    const QString& ClassName() const { return className; }

  private:
    QWidget* splashWindow = nullptr;
    QColor colorKey;
    int pictureWidth = 0;
    int pictureHeight = 0;
    QPixmap picture;
    QString className;
};
