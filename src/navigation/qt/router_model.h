#pragma once

#include <QUrl>
#include <QVariantList>

#include <memory>

#include "navigation/router.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The router's page stack as QML sees it: each page with its key, kind, location, route name,
/// path parameters and the screen to show. Follows the router holder (a new router replaces the
/// stack) and every change of the current router's stack.
class RouterModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(QString currentLocation READ currentLocation NOTIFY pagesChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY pagesChanged)

public:
    using ViewModel::ViewModel;
    ~RouterModel() override;

    QVariantList pages() const { return pages_; }
    QString currentLocation() const;
    bool canPop() const;

    Q_INVOKABLE void push(const QString& location);
    Q_INVOKABLE void pop();

    /// The QML file that shows a route (a placeholder while a screen is not there yet).
    static QUrl screenUrl(const Page& page);

signals:
    void pagesChanged();

protected:
    void start() override;

private:
    void follow(std::shared_ptr<Router> router);
    void refresh();

    std::shared_ptr<Router> router_;
    Router::ListenerId listener_ = 0;
    int generation_ = 0;  // tells pages of successive routers apart
    QVariantList pages_;
};

}  // namespace kinora::qt
