// Report window (TBilan): the meal or the food table by group, with totals and percentages.
#pragma once

#include <QWidget>

class TBilan : public QWidget {
public:
    explicit TBilan(QWidget *parent = nullptr);
};
