#pragma once

#include <QApplication>
#include <QTranslator>

namespace morvek {

/// Qt as this program needs it: German, in its own style, and telling each form where the user has gone.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator m_german;
};

} // namespace morvek
