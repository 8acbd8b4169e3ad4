// Checks that must hold on every page of a window, not only the one it opens on.
#pragma once

#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace dravik::testing {

// What `faults` finds in `window` as it opens and with each shown page of each of its tab
// controls brought to the front, each fault once.
template <typename finder>
QStringList faults_on_every_tab_page(QWidget& window, finder&& faults) {
    QStringList found = faults(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabVisible(page)) continue;
            tabs->setCurrentIndex(page);
            for (const QString& fault : faults(window))
                if (!found.contains(fault)) found << fault;
        }
    }
    return found;
}

}  // namespace dravik::testing
