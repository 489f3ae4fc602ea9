// A completer that never highlights a row by itself.
#pragma once

class QCompleter;

// Qt's completer highlights by itself the first row that starts with the text, which Enter would
// then choose ("White b" gave "White beans"). This one matches on a role no row answers, so that
// nothing is highlighted until the user moves to a row; what a row puts in the field is unchanged.
void SansSurlignagePropre(QCompleter *completeur);
