#pragma once
// The program's own built-in pictures (tree items, age pictures, command and
// statistic icons, backgrounds, logos, cursors), drawn by our own code and
// looked up by name. Pictures are cached: the same name and size give the
// same pixmap (one cache key), so a copied picture can be recognised.
#include <QPixmap>
#include <QSize>
#include <QString>

#include <utility>

namespace tw {

QPixmap artPicture(const QString& name, QSize size = {});

// A built-in picture named now and drawn the first time it is needed: the
// art of a window that is built at start but shown later.
class DeferredArt {
public:
    DeferredArt() = default;
    DeferredArt(QString name, QSize size) : name_(std::move(name)), size_(size) {}
    bool isNull() const { return name_.isEmpty(); }
    QSize size() const { return size_; }
    QPixmap draw() const { return artPicture(name_, size_); }

private:
    QString name_;
    QSize size_;
};

// A picture given whole, or a built-in one drawn the first time it is read.
class LazyPicture {
public:
    void set(const QPixmap& picture)
    {
        deferred_ = {};
        picture_ = picture;
    }
    void set(const DeferredArt& art)
    {
        deferred_ = art;
        picture_ = QPixmap();
    }
    bool drawn() const { return deferred_.isNull(); }
    const QPixmap& get() const
    {
        if (!deferred_.isNull())
            picture_ = std::exchange(deferred_, {}).draw();
        return picture_;
    }

private:
    mutable QPixmap picture_;
    mutable DeferredArt deferred_;
};

} // namespace tw
