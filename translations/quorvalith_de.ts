<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>Make a new puzzle of the file&apos;s words and write its printed page to &lt;OUT.pdf&gt;, without opening a window.</source>
        <extracomment>&lt;OUT.pdf&gt; is the name the option takes, as the help&apos;s list of options shows it.</extracomment>
        <translation>Ein neues Suchsel aus den Wörtern der Datei erstellen und seine Druckseite in &lt;OUT.pdf&gt; schreiben, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>As --png, but the page as a vector drawing, &lt;OUT.svg&gt;.</source>
        <translation>Wie --png, aber die Seite als Vektorgrafik, &lt;OUT.svg&gt;.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: &lt;N&gt; different puzzles of the same words, one to a page (1 to %1).</source>
        <extracomment>%1 is the most copies a run makes (100).</extracomment>
        <translation>Mit --pdf, --png oder --svg: &lt;N&gt; verschiedene Suchsel aus denselben Wörtern, eines pro Seite (1 bis %1).</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the ways the words run: all (all eight, the default), forward (no backwards words: right, down, down-right and up-right) or across-down (right and down only).</source>
        <extracomment>The words all, forward and across-down are what the option takes: keep them as they are.</extracomment>
        <translation>Mit --pdf, --png oder --svg: die Richtungen der Wörter: all (alle acht, die Voreinstellung), forward (keine Wörter rückwärts: nach rechts, unten, rechts unten und rechts oben) oder across-down (nur nach rechts und unten).</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid and the words in small letters.</source>
        <translation>Mit --pdf, --png oder --svg: Gitter und Wörter in Kleinbuchstaben.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid as wide as the frame of the words, in large bold letters.</source>
        <translation>Mit --pdf, --png oder --svg: das Gitter so breit wie der Rahmen der Wörter, in großer, fetter Schrift.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: a line for a name and the date under the title.</source>
        <translation>Mit --pdf, --png oder --svg: eine Zeile für Name und Datum unter dem Titel.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: a sentence under the title that says which ways the words run.</source>
        <translation>Mit --pdf, --png oder --svg: ein Satz unter dem Titel, der sagt, in welche Richtungen die Wörter laufen.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the paper, A4 or Letter; by default the locale&apos;s (Letter where it measures in US units, A4 elsewhere).</source>
        <extracomment>A4 and Letter are what the option takes: keep them as they are.</extracomment>
        <translation>Mit --pdf, --png oder --svg: das Papierformat, A4 oder Letter; ohne Angabe das der Region (Letter, wo in US-Einheiten gemessen wird, sonst A4).</translation>
    </message>
    <message>
        <source>Create and print word-search puzzles. With a puzzle file, the program starts
with it opened.</source>
        <translation>Suchsel erstellen und drucken. Mit einer Suchsel-Datei startet das Programm
und öffnet sie.</translation>
    </message>
    <message>
        <source>A puzzle file.</source>
        <extracomment>What the file named on the command line is.</extracomment>
        <translation>Eine Suchsel-Datei.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>%1 can be given only once.</source>
        <translation>%1 darf nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 erwartet keinen Wert.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two of the values an option takes: &quot;A4 or Letter&quot;.</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the values an option takes, but for the last two.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;.</source>
        <extracomment>%1 is the option (--page-size), %2 the values it takes (&quot;A4 or Letter&quot;), %3 the value given.</extracomment>
        <translation>%1 erwartet %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>Copyright (C) %1
License: MIT &lt;https://opensource.org/licenses/MIT&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>%1 is who holds the copyright; the license&apos;s name and address stay.</extracomment>
        <translation>Copyright (C) %1
Lizenz: MIT &lt;https://opensource.org/licenses/MIT&gt;
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Only one puzzle file can be given.</source>
        <translation>Es kann nur eine Suchsel-Datei angegeben werden.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>%1 works only with --pdf, --png or --svg.</source>
        <translation>%1 wirkt nur zusammen mit --pdf, --png oder --svg.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write.</source>
        <translation>%1 braucht den Namen der Datei, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>%1 needs a puzzle file to take the words from.</source>
        <translation>%1 braucht eine Suchsel-Datei, aus der die Wörter kommen.</translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the most copies a run makes, %2 the value given.</extracomment>
        <translation>--copies erwartet eine Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>Try &apos;quorvalith --help&apos; for more information.</source>
        <translation>„quorvalith --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the letters of the words&apos; language, which the grid&apos;s other letters are drawn from (in German capitals a word&apos;s ß is SS): en (A to Z), fr, de, es, it, pt, nl, sv, da (Danish and Norwegian) or fi; by default those of the user&apos;s language, as in the window (en where it is none of them).</source>
        <extracomment>The codes en, fr, de, es, it, pt, nl, sv, da and fi are what the option takes: keep them.</extracomment>
        <translation>Mit --pdf, --png oder --svg: die Buchstaben der Sprache der Wörter, aus denen die übrigen Buchstaben des Gitters gezogen werden (in deutschen Großbuchstaben wird das ß eines Wortes zu SS): en (A bis Z), fr, de, es, it, pt, nl, sv, da (Dänisch und Norwegisch) oder fi; als Vorgabe die der Sprache des Benutzers, wie im Fenster (en, wo sie keine davon ist).</translation>
    </message>
    <message>
        <source>As --pdf, but each page as a picture of 300 dots per inch: &lt;OUT.png&gt;, or OUT-1.png to OUT-N.png with --copies; with --answers the keys are OUT-key.png, or OUT-1-key.png to OUT-N-key.png.</source>
        <translation>Wie --pdf, aber jede Seite als Bild mit 300 Punkten pro Zoll: &lt;OUT.png&gt;, oder OUT-1.png bis OUT-N.png mit --copies; mit --answers sind die Lösungen OUT-key.png oder OUT-1-key.png bis OUT-N-key.png.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: after the puzzles, their answer keys, in the same order; a key and its puzzle show the same code of their grid under the title.</source>
        <translation>Mit --pdf, --png oder --svg: nach den Suchseln ihre Lösungen, in derselben Reihenfolge; eine Lösung und ihr Suchsel zeigen unter dem Titel denselben Code ihres Gitters.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: each word hidden in the grid as its language writes it without accents (Ä as AE in German, É as E in French, Spanish keeping Ñ), and the grid&apos;s other letters A to Z; the page lists the words as written. Swedish, Danish, Norwegian and Finnish keep their letters: Å Ä Ö Æ Ø are letters of their own.</source>
        <translation>Mit --pdf, --png oder --svg: jedes Wort im Gitter so versteckt, wie seine Sprache es ohne Akzente schreibt (Ä als AE im Deutschen, É als E im Französischen, das Spanische behält Ñ), und die übrigen Buchstaben des Gitters von A bis Z; die Seite listet die Wörter, wie sie geschrieben sind. Schwedisch, Dänisch, Norwegisch und Finnisch behalten ihre Buchstaben: Å Ä Ö Æ Ø sind eigene Buchstaben.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: how the page shows the words to find: listed (the default), hints (each as its first letter and length, &quot;L _ _ _&quot;) or hidden (only how many there are); an answer key lists them all.</source>
        <extracomment>The words listed, hints and hidden are what the option takes: keep them as they are.</extracomment>
        <translation>Mit --pdf, --png oder --svg: wie die Seite die zu findenden Wörter zeigt: listed (aufgelistet, die Voreinstellung), hints (jedes als Anfangsbuchstabe und Länge, „L _ _ _“) oder hidden (nur ihre Anzahl); ein Lösungsblatt listet sie alle.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid at least &lt;N&gt; letters a side (%1 to %2), larger only where the words need it; by default as the words need.</source>
        <extracomment>%1 and %2 are the least and the most side a grid may be given (10 and 30).</extracomment>
        <translation>Mit --pdf, --png oder --svg: das Gitter mindestens &lt;N&gt; Buchstaben breit und hoch (%1 bis %2), größer nur, wo die Wörter es brauchen; voreingestellt so groß, wie die Wörter es brauchen.</translation>
    </message>
    <message>
        <source>With --answers: what the answer keys show of the grid: grid (every letter, the default) or words (the placed words&apos; letters alone).</source>
        <extracomment>The words grid and words are what the option takes: keep them as they are.</extracomment>
        <translation>Mit --answers: was die Lösungsblätter vom Gitter zeigen: grid (jeden Buchstaben, die Voreinstellung) oder words (nur die Buchstaben der versteckten Wörter).</translation>
    </message>
    <message>
        <source>--size takes a number from %1 to %2, not &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the least and the most side a grid may be given, %3 the value given.</extracomment>
        <translation>--size erwartet eine Zahl von %1 bis %2, nicht „%3“.</translation>
    </message>
</context>
<context>
    <name>CreatePuzzle</name>
    <message>
        <source>The word list has %1 words, but a puzzle holds at most %2.
Delete %3 of them.</source>
        <extracomment>%1 is how many words the list has, %2 the most a puzzle holds (40), %3 how many to delete.</extracomment>
        <translation>Die Wortliste hat %1 Wörter, aber ein Suchsel fasst höchstens %2.
Löschen Sie %3 davon.</translation>
    </message>
    <message>
        <source>A word of a puzzle has at most %1 characters. Shorten or delete these words:</source>
        <translation>Ein Wort eines Suchsels hat höchstens %1 Zeichen. Kürzen oder löschen Sie diese Wörter:</translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many characters it has (more than 20).</extracomment>
        <translation>%1 (%2 Zeichen)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <extracomment>After the ten words a message names: how many more there are.</extracomment>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>Then press Create Puzzle again.</source>
        <translation>Klicken Sie dann noch einmal auf „Erstellen“.</translation>
    </message>
    <message>
        <source>The words do not fit into a puzzle of %1 by %1 letters.

Pressing Create Puzzle again may place them; if not, delete some words or shorten them.</source>
        <extracomment>%1 is the side of the largest grid (30).</extracomment>
        <translation>Die Wörter passen nicht in ein Suchsel von %1 × %1 Buchstaben.

Ein neuer Klick auf „Erstellen“ bringt sie vielleicht unter; wenn nicht, löschen oder kürzen Sie einige Wörter.</translation>
    </message>
    <message>
        <source>%1 (%2 letters in capitals, as ß becomes SS)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many letters it has in capitals (more than 20), where each ß became SS.</extracomment>
        <translation>%1 (%2 Buchstaben in Großbuchstaben, da ß zu SS wird)</translation>
    </message>
    <message>
        <source>%1 (%2 letters without accents, as Ä becomes AE)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many letters it has in the grid (more than 20), where each Ä became AE, each Œ OE.</extracomment>
        <translation>%1 (%2 Buchstaben ohne Akzente, da Ä zu AE wird)</translation>
    </message>
    <message>
        <source>The words need a larger grid than the chosen size: the puzzle is %1 by %1 letters, not %2 by %2.</source>
        <extracomment>%1 is the grid&apos;s side as made, %2 the side chosen in Puzzle Options (&quot;Grid size:&quot;).</extracomment>
        <translation>Die Wörter brauchen ein größeres Gitter als die gewählte Größe: Das Suchsel hat %1 mal %1 Buchstaben, nicht %2 mal %2.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Quorvalith Files (*.qvl)</source>
        <translation>Quorvalith-Dateien (*.qvl)</translation>
    </message>
    <message>
        <source>All File (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Word lists (*.txt;*.csv)</source>
        <translation>Wortlisten (*.txt;*.csv)</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Not a valid %1 File or file corrupted</source>
        <extracomment>%1 is the kind of file with its format&apos;s version, &quot;Quorvalith 2.2&quot;.</extracomment>
        <translation>Keine gültige Datei im Format %1 oder Datei beschädigt</translation>
    </message>
</context>
<context>
    <name>DocumentTitle</name>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Suchsel</translation>
    </message>
    <message>
        <source>Quorvalith-%1</source>
        <extracomment>The caption of a window showing a puzzle: %1 is its title. Quorvalith is the program&apos;s name.</extracomment>
        <translation>Quorvalith-%1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>This file holds at least %1 words. Only the first %2 were read; saving it will keep only those.</source>
        <extracomment>%1 is how many entries the file holds, %2 how many of them were read (40).</extracomment>
        <translation>Diese Datei enthält mindestens %1 Wörter. Nur die ersten %2 wurden gelesen; beim Speichern bleiben nur diese erhalten.</translation>
    </message>
    <message>
        <source>This file holds %1 words. Only the first %2 were read; saving it will keep only those.</source>
        <translation>Diese Datei enthält %1 Wörter. Nur die ersten %2 wurden gelesen; beim Speichern bleiben nur diese erhalten.</translation>
    </message>
    <message>
        <source>Important!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Wichtig!</translation>
    </message>
    <message>
        <source>A puzzle file cannot keep these double quotes where they stand, so they will be saved as single quotes:</source>
        <extracomment>A list of the values follows, one a line (&quot;Word 3: ...&quot;).</extracomment>
        <translation>Eine Suchsel-Datei kann diese doppelten Anführungszeichen an ihrer Stelle nicht aufnehmen; sie werden daher als einfache Anführungszeichen gespeichert:</translation>
    </message>
    <message>
        <source>%1. Your puzzle is still open; save it in another folder with Save As.</source>
        <extracomment>%1 is why, without a full stop (&quot;The file is read-only&quot;).</extracomment>
        <translation>%1. Ihr Suchsel ist noch geöffnet; speichern Sie es mit „Speichern unter“ in einem anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>ImageToolbar</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Suchsel drucken</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Show Answers</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the Puzzle</source>
        <translation>Suchsel kopieren</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start New Puzzle</source>
        <translation>Neues Suchsel beginnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Saved Puzzle</source>
        <translation>Gespeichertes Suchsel öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Suchsel speichern</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Wort löschen</translation>
    </message>
    <message>
        <source>Print Worksheets</source>
        <translation>Arbeitsblätter drucken</translation>
    </message>
    <message>
        <source>Print Worksheets...</source>
        <translation>Arbeitsblätter drucken...</translation>
    </message>
</context>
<context>
    <name>OptionSettings</name>
    <message>
        <source>%1 is &quot;%2&quot;, not one of %3</source>
        <extracomment>Why the settings give the defaults: %1 is a setting&apos;s key, %2 its value, %3 the values it takes (&quot;Puzzle/Directions is &quot;up&quot;, not one of all, forward, across-down&quot;).</extracomment>
        <translation>%1 ist „%2“, keiner der Werte %3</translation>
    </message>
    <message>
        <source>%1: %2: the puzzle options are the defaults.</source>
        <extracomment>A line on the standard error: %1 is the settings file, %2 why it gives no options.</extracomment>
        <translation>%1: %2: Es gelten die voreingestellten Suchsel-Optionen.</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <translation>Die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The sizes a grid may be given, as the settings name them: &quot;10 to 30&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>PrintFileName</name>
    <message>
        <source>Puzzle</source>
        <extracomment>The name of a printed or pictured puzzle&apos;s file when its title makes none.</extracomment>
        <translation>Suchsel</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.</source>
        <translation>Das Suchsel konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, without a full stop (&quot;No space left on device&quot;).</extracomment>
        <translation>Das Suchsel konnte nicht in %1 gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>The puzzle could not be saved as a picture to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, without a full stop (&quot;No space left on device&quot;).</extracomment>
        <translation>Das Suchsel konnte nicht als Bild in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobPrompts</name>
    <message>
        <source>The puzzle was not printed: the printer %1 does not accept jobs now.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Das Suchsel wurde nicht gedruckt: Der Drucker %1 nimmt zurzeit keine Aufträge an.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the printer %1 is not there any more.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Das Suchsel wurde nicht gedruckt: Den Drucker %1 gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the print system is not running.</source>
        <translation>Das Suchsel wurde nicht gedruckt: Das Drucksystem läuft nicht.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the print system does not answer.</source>
        <translation>Das Suchsel wurde nicht gedruckt: Das Drucksystem antwortet nicht.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the printer %1 refused it.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Das Suchsel wurde nicht gedruckt: Der Drucker %1 hat den Auftrag abgelehnt.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>After the program&apos;s own words, on a paragraph of its own; %1 is what the print system said, in its own words.</extracomment>
        <translation>Das Drucksystem meldet: %1</translation>
    </message>
    <message>
        <source>The print system does not answer, so no printer can be chosen now.

Print the puzzle to a PDF file instead?</source>
        <translation>Das Drucksystem antwortet nicht, daher kann jetzt kein Drucker gewählt werden.

Das Suchsel stattdessen in eine PDF-Datei drucken?</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Answer Key</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Answer Key %1 of %2</source>
        <extracomment>Under the title of the key of one of several puzzles: %1 is its number, %2 how many there are (&quot;Answer Key 2 of 30&quot;).</extracomment>
        <translation>Lösung %1 von %2</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <extracomment>Under the title of one of several puzzles: %1 is its number, %2 how many there are (&quot;Puzzle 2 of 30&quot;).</extracomment>
        <translation>Suchsel %1 von %2</translation>
    </message>
    <message>
        <source>Find the words: they go across, down and diagonally, always forwards.</source>
        <translation>Finde die Wörter: Sie stehen waagerecht, senkrecht und diagonal, immer vorwärts.</translation>
    </message>
    <message>
        <source>Find the words: they go across and down.</source>
        <translation>Finde die Wörter: Sie stehen waagerecht und senkrecht.</translation>
    </message>
    <message>
        <source>Find the words: they go across, down and diagonally, forwards and backwards.</source>
        <translation>Finde die Wörter: Sie stehen waagerecht, senkrecht und diagonal, vorwärts und rückwärts.</translation>
    </message>
    <message>
        <source>Name: ________  Date: ________</source>
        <extracomment>A line to write in on the printed page; keep the lines of underscores.</extracomment>
        <translation>Name: ________  Datum: ________</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>Under the title of a puzzle printed with its answer key, before the grid&apos;s code.</extracomment>
        <translation>Suchsel</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>Under the title of an answer key or a numbered puzzle: %1 is the label (&quot;Answer Key 2 of 30&quot;), %2 the code of its grid (&quot;K7HFM&quot;), the same on a puzzle and its key.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: they go across, down and diagonally, always forwards.</source>
        <extracomment>The instructions line of a page whose words are hidden: %n is how many there are.</extracomment>
        <translation>
            <numerusform>Finde %n Wort: Es steht waagerecht, senkrecht oder diagonal, immer vorwärts.</numerusform>
            <numerusform>Finde %n Wörter: Sie stehen waagerecht, senkrecht und diagonal, immer vorwärts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: they go across and down.</source>
        <translation>
            <numerusform>Finde %n Wort: Es steht waagerecht oder senkrecht.</numerusform>
            <numerusform>Finde %n Wörter: Sie stehen waagerecht und senkrecht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: they go across, down and diagonally, forwards and backwards.</source>
        <translation>
            <numerusform>Finde %n Wort: Es steht waagerecht, senkrecht oder diagonal, vorwärts oder rückwärts.</numerusform>
            <numerusform>Finde %n Wörter: Sie stehen waagerecht, senkrecht und diagonal, vorwärts und rückwärts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleAccessible</name>
    <message>
        <source>Words</source>
        <extracomment>What a screen reader calls the puzzle window&apos;s list of words.</extracomment>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Letter grid, %1 by %1, row %2, column %3: %4</source>
        <extracomment>What a screen reader says of the grid: %1 is its side, %2 and %3 the row and column of the cell the keys are on, %4 its letter.</extracomment>
        <translation>Buchstabengitter, %1 mal %1, Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>Letter grid, %1 by %1</source>
        <extracomment>What a screen reader says of the grid: %1 is its side.</extracomment>
        <translation>Buchstabengitter, %1 mal %1</translation>
    </message>
</context>
<context>
    <name>PuzzleFonts</name>
    <message>
        <source>no font with the puzzle&apos;s letters is installed (install the package %1)</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon; %1 is the package&apos;s name.</extracomment>
        <translation>es ist keine Schrift mit den Buchstaben des Suchsels installiert (installieren Sie das Paket %1)</translation>
    </message>
    <message>
        <source>No font with the puzzle&apos;s letters is installed, so they show as empty boxes, on screen and on paper.

Install the package %1.</source>
        <extracomment>%1 is the package&apos;s name.</extracomment>
        <translation>Es ist keine Schrift mit den Buchstaben des Suchsels installiert; sie erscheinen daher als leere Kästchen, auf dem Bildschirm und auf Papier.

Installieren Sie das Paket %1.</translation>
    </message>
</context>
<context>
    <name>QtPlatformServices</name>
    <message>
        <source>This folder does not exist:

%1

Choose a folder that exists.</source>
        <extracomment>%1 is the folder&apos;s name, on a line of its own.</extracomment>
        <translation>Dieser Ordner existiert nicht:

%1

Wählen Sie einen vorhandenen Ordner.</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The name belongs to something that is not a regular file</source>
        <extracomment>Why a file could not be written, without a full stop: a sentence follows it.</extracomment>
        <translation>Der Name gehört zu etwas, das keine reguläre Datei ist</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>The folder does not allow new files</source>
        <translation>Der Ordner lässt keine neuen Dateien zu</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>TextList</name>
    <message>
        <source>%1 taken as %2: %3</source>
        <extracomment>A command-line note on an entry of a text list: %1 is the entry in quotes, %2 what was made of it, in quotes, %3 why (&quot;characters left out&quot;).</extracomment>
        <translation>%1 übernommen als %2: %3</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <extracomment>A command-line note on an entry of a text list: %1 is the entry in quotes, %2 why (&quot;no letters&quot;).</extracomment>
        <translation>%1 weggelassen: %2</translation>
    </message>
</context>
<context>
    <name>TextListMessage</name>
    <message>
        <source>characters left out</source>
        <extracomment>Why an entry of a pasted or imported list is named in the message that follows.</extracomment>
        <translation>Zeichen weggelassen</translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>keine Buchstaben</translation>
    </message>
    <message>
        <source>over %1 characters</source>
        <extracomment>%1 is the most characters a word has (20).</extracomment>
        <translation>über %1 Zeichen</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>schon in der Liste</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>die Liste ist voll</translation>
    </message>
    <message>
        <source>%1 → %2 (%3)</source>
        <extracomment>An entry of a list as it was given (%1, in quotes), what was made of it (%2) and why it is named (%3, &quot;characters left out&quot;).</extracomment>
        <translation>%1 → %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An entry of a list (%1, in quotes) and why it is named (%2, &quot;already in the list&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <extracomment>After the ten entries a message names: how many more there are.</extracomment>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>Words added: %1 of %2.</source>
        <extracomment>%1 is how many entries of a pasted or imported list joined the list, %2 how many it had.</extracomment>
        <translation>Hinzugefügte Wörter: %1 von %2.</translation>
    </message>
    <message>
        <source>While a word is being edited, only the first entry goes into it. Entries left out: %1.</source>
        <extracomment>%1 is how many entries of a pasted or dropped list were left out.</extracomment>
        <translation>Während ein Wort bearbeitet wird, wird nur der erste Eintrag übernommen. Weggelassene Einträge: %1.</translation>
    </message>
    <message>
        <source>%1 letters in capitals, as ß becomes SS</source>
        <extracomment>%1 is how many letters a word with ß has in German capitals (21 or more).</extracomment>
        <translation>%1 Buchstaben in Großbuchstaben, da ß zu SS wird</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An entry of a list or a word, quoted in a message: put the language&apos;s own quotation marks round %1.</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>WindowDisplay</name>
    <message>
        <source>no display to open the window on (DISPLAY is not set); use --pdf, --png or --svg to print without one.</source>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe (DISPLAY ist nicht gesetzt); mit --pdf, --png oder --svg wird ohne einen gedruckt.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is larger than 1 MiB, too large for a list of words.</source>
        <translation>Sie ist größer als 1 MiB und damit zu groß für eine Wortliste.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes.</source>
        <translation>Sie ist keine Textdatei, denn sie enthält NUL-Bytes.</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>Text Files (*.txt;*.csv)</source>
        <translation>Textdateien (*.txt;*.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Import Words</source>
        <extracomment>The title of the Import Words dialog.</extracomment>
        <translation>Wörter importieren</translation>
    </message>
    <message>
        <source>Export Words</source>
        <extracomment>The title of the Export Words dialog.</extracomment>
        <translation>Wörter exportieren</translation>
    </message>
</context>
<context>
    <name>WordsToFind</name>
    <message>
        <source>Find 1 word: found.</source>
        <extracomment>The list of a puzzle whose one word is hidden, once it is found.</extracomment>
        <translation>Finde 1 Wort: gefunden.</translation>
    </message>
    <message>
        <source>Find 1 word.</source>
        <extracomment>The list of a puzzle whose one word is hidden.</extracomment>
        <translation>Finde 1 Wort.</translation>
    </message>
    <message numerus="yes">
        <source>Find %n words.</source>
        <extracomment>The list of a puzzle whose words are hidden: %n is how many words it has (1 to 40).</extracomment>
        <translation>
            <numerusform>Finde %n Wort.</numerusform>
            <numerusform>Finde %n Wörter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: %1 found.</source>
        <extracomment>The list of a puzzle whose words are hidden: %n is how many it has (2 to 40), %1 how many are found.</extracomment>
        <translation>
            <numerusform>Finde %n Wort: %1 gefunden.</numerusform>
            <numerusform>Finde %n Wörter: %1 gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon; %1 is why.</extracomment>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>holds no word to hide</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>enthält kein Wort zum Verstecken</translation>
    </message>
    <message>
        <source>no such file</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>holds no words</source>
        <translation>enthält keine Wörter</translation>
    </message>
</context>
<context>
    <name>Worksheets</name>
    <message>
        <source>holds at least %1 words, but a puzzle holds at most %2</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is how many words the file holds, %2 the most a puzzle holds (40).</extracomment>
        <translation>enthält mindestens %1 Wörter, aber ein Suchsel fasst höchstens %2</translation>
    </message>
    <message>
        <source>holds %1 words, but a puzzle holds at most %2</source>
        <translation>enthält %1 Wörter, aber ein Suchsel fasst höchstens %2</translation>
    </message>
    <message>
        <source>word %1 is longer than %2 characters</source>
        <extracomment>A command-line failure: %1 is the word&apos;s place in the file, %2 the most characters a word has (20).</extracomment>
        <translation>das Wort %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two failures of one file on one line.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>What a command-line failure names &quot;-&quot; by, before a colon.</extracomment>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is why (&quot;No space left on device&quot;).</extracomment>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>is read-only</source>
        <translation>ist schreibgeschützt</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the folder.</extracomment>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the words do not fit into a puzzle of %1 by %1 letters</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the side of the largest grid (30).</extracomment>
        <translation>die Wörter passen nicht in ein Suchsel von %1 × %1 Buchstaben</translation>
    </message>
    <message>
        <source>takes one picture only: leave out --copies and --answers</source>
        <extracomment>A command-line failure, after &quot;standard output&quot; and a colon.</extracomment>
        <translation>nimmt nur ein Bild auf: --copies und --answers weglassen</translation>
    </message>
    <message>
        <source>is the puzzle file itself</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>ist die Suchsel-Datei selbst</translation>
    </message>
    <message>
        <source>the pages could not be printed to it</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>die Seiten konnten nicht in diese Datei gedruckt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n words are longer than %1 characters</source>
        <extracomment>A command-line failure: %n is how many words (2 or more), %1 the most characters a word has (20).</extracomment>
        <translation>
            <numerusform>%n Wort ist länger als %1 Zeichen</numerusform>
            <numerusform>%n Wörter sind länger als %1 Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1 is %2 letters long in capitals (ß becomes SS); the grid holds %3</source>
        <extracomment>A command-line failure: %1 is the word&apos;s place in the file, %2 how many letters it has in capitals (21 or more), %3 the most a grid&apos;s word has (20).</extracomment>
        <translation>das Wort %1 hat in Großbuchstaben %2 Buchstaben (ß wird zu SS); das Gitter fasst %3</translation>
    </message>
    <message numerus="yes">
        <source>%n words are longer than %1 letters in capitals (ß becomes SS)</source>
        <extracomment>A command-line failure: %n is how many words (2 or more), %1 the most letters a grid&apos;s word has (20).</extracomment>
        <translation>
            <numerusform>%n Wort ist in Großbuchstaben länger als %1 Buchstaben (ß wird zu SS)</numerusform>
            <numerusform>%n Wörter sind in Großbuchstaben länger als %1 Buchstaben (ß wird zu SS)</numerusform>
        </translation>
    </message>
    <message>
        <source>copy %1 could not be made different from the copies before it</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the copy&apos;s number (2 or more).</extracomment>
        <translation>Kopie %1 ließ sich nicht anders als die Kopien davor machen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvalith</source>
        <translation>Über Quorvalith</translation>
    </message>
    <message>
        <source>Click to go to the Brindlock website.</source>
        <translation>Klicken Sie hier, um die Website von Brindlock zu öffnen.</translation>
    </message>
    <message>
        <source>Creates word-search puzzles: up to 40 words per puzzle, automatic puzzle sizing from 10 X 10 to 30 X 30, automatic alphabetizing of the word list, saving and editing of word lists.</source>
        <extracomment>A label 361 by 49 pixels: three lines.</extracomment>
        <translation>Erstellt Suchsel: bis zu 40 Wörter pro Suchsel, automatische Größe von 10 × 10 bis 30 × 30, automatisch alphabetisch sortierte Wortliste, Speichern und Bearbeiten von Wortlisten.</translation>
    </message>
    <message>
        <source>Copyright © Brindlock</source>
        <extracomment>A label 134 pixels wide; Brindlock is a name.</extracomment>
        <translation>Copyright © Brindlock</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 74 pixels wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version; the label is 134 pixels wide.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quorvalith - New Puzzle</source>
        <extracomment>Quorvalith is the program&apos;s name.</extracomment>
        <translation>Quorvalith - Neues Suchsel</translation>
    </message>
    <message>
        <source>Title:</source>
        <extracomment>Left of the title box, which starts 40 pixels to the right of where the label starts.</extracomment>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Word:</source>
        <extracomment>Left of the word box, which starts 40 pixels to the right of where the label starts.</extracomment>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A button 95 pixels wide.</extracomment>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Create Puzzle</source>
        <extracomment>A button 95 pixels wide.</extracomment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Edit Word</source>
        <extracomment>A button 81 pixels wide.</extracomment>
        <translation>Wort ändern</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <extracomment>A button 81 pixels wide.</extracomment>
        <translation>Wort löschen</translation>
    </message>
    <message>
        <source>My Word List</source>
        <extracomment>The heading over the word list, in large bold letters; it starts 286 pixels from the window&apos;s left edge and has 371 pixels to the list&apos;s right edge.</extracomment>
        <translation>Meine Wortliste</translation>
    </message>
    <message>
        <source>Word Count:</source>
        <extracomment>In large bold letters, left of the count, which starts 120 pixels to the right of where the label starts.</extracomment>
        <translation>Wortanzahl:</translation>
    </message>
    <message>
        <source>Click to go to the Brindlock website.</source>
        <translation>Klicken Sie hier, um die Website von Brindlock zu öffnen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Suchsel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Sav&amp;e As</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import Words...</source>
        <translation>Wörter &amp;importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport Words...</source>
        <translation>Wörter e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Neues Suchsel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quorvalith</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Word %1</source>
        <extracomment>Names a word by its place in the list, in a message about what a save changes.</extracomment>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>The puzzle could not be saved.</source>
        <translation>Das Suchsel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The puzzle file could not be read.</source>
        <translation>Die Suchsel-Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This is a Quorvalith 2.1 file. For maximum performance, saving this file will update it to 2.1.1 format.</source>
        <translation>Dies ist eine Datei von Quorvalith 2.1. Für beste Leistung wird sie beim Speichern in das Format 2.1.1 umgewandelt.</translation>
    </message>
    <message>
        <source>Important!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Wichtig!</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>WARNUNG!</translation>
    </message>
    <message>
        <source>The puzzle file could not be opened.</source>
        <translation>Die Suchsel-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to your Quorvalith?</source>
        <extracomment>&quot;your Quorvalith&quot;: the user&apos;s puzzle, named after the program.</extracomment>
        <translation>Möchten Sie die Änderungen an Ihrem Suchsel speichern?</translation>
    </message>
    <message>
        <source>Important</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>You must have at least one word to save the puzzle.</source>
        <translation>Zum Speichern muss das Suchsel mindestens ein Wort enthalten.</translation>
    </message>
    <message>
        <source>It holds no words.</source>
        <translation>Sie enthält keine Wörter.</translation>
    </message>
    <message>
        <source>The word list could not be imported.</source>
        <translation>Die Wortliste konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>There are no words to export.</source>
        <translation>Es gibt keine Wörter zum Exportieren.</translation>
    </message>
    <message>
        <source>The word list could not be exported.</source>
        <translation>Die Wortliste konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>%1. Export the words to another folder.</source>
        <extracomment>%1 is why, without a full stop (&quot;The file is read-only&quot;).</extracomment>
        <translation>%1. Exportieren Sie die Wörter in einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Word already exists in your list! Do you want to put it into your list again?</source>
        <translation>Das Wort steht schon in Ihrer Liste! Möchten Sie es noch einmal in die Liste aufnehmen?</translation>
    </message>
    <message>
        <source>Duplicate warning</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Doppeltes Wort</translation>
    </message>
    <message>
        <source>40 word limit reached!</source>
        <translation>Die Grenze von 40 Wörtern ist erreicht!</translation>
    </message>
    <message>
        <source>Word Limit!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Wortlimit!</translation>
    </message>
    <message>
        <source>Enter (EditMode)</source>
        <extracomment>The Enter button while a listed word is edited; the button is 95 pixels wide.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>The options hold until the program ends: they cannot be kept in %1.</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>Die Optionen gelten nur bis zum Programmende; sie können nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>SVG-Grafik (*.svg)</translation>
    </message>
    <message>
        <source>The words could not be added.</source>
        <translation>Die Wörter konnten nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The text is larger than 1 MiB, too large for a list of words.</source>
        <translation>Der Text ist größer als 1 MiB, zu groß für eine Wortliste.</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>Die Wortliste konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheets were not printed: %1.</source>
        <extracomment>%1 says why, in a few words (&quot;copy 3 could not be made different from the copies before it&quot;).</extracomment>
        <translation>Die Arbeitsblätter wurden nicht gedruckt: %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Puzzle Options</source>
        <translation>Suchsel-Optionen</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Richtungen</translation>
    </message>
    <message>
        <source>&amp;All eight directions</source>
        <translation>&amp;Alle acht Richtungen</translation>
    </message>
    <message>
        <source>No &amp;backwards words</source>
        <translation>Keine Wörter &amp;rückwärts</translation>
    </message>
    <message>
        <source>A&amp;cross and down only</source>
        <translation>Nur &amp;waagerecht und senkrecht</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Ca&amp;pital letters</source>
        <translation>Groß&amp;buchstaben</translation>
    </message>
    <message>
        <source>S&amp;mall letters</source>
        <translation>&amp;Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Printed page</source>
        <translation>Druckseite</translation>
    </message>
    <message>
        <source>&amp;Large print</source>
        <translation>&amp;Großdruck</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Zeile für &amp;Name und Datum</translation>
    </message>
    <message>
        <source>&amp;Instructions line</source>
        <translation>Zeile mit Arbeitsanweis&amp;ung</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Standard wiederherstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Le&amp;tters of:</source>
        <translation>Buchstaben &amp;der Sprache:</translation>
    </message>
    <message>
        <source>Letters of</source>
        <translation>Buchstaben der Sprache</translation>
    </message>
    <message>
        <source>Acc&amp;ents in the grid:</source>
        <translation>Akzen&amp;te im Gitter:</translation>
    </message>
    <message>
        <source>Accents in the grid</source>
        <translation>Akzente im Gitter</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>Left out, the list keeps them.</source>
        <translation>Weggelassen: die Liste behält sie.</translation>
    </message>
    <message>
        <source>%1: %2 are letters of their own.</source>
        <extracomment>%1 is a language by its own name (Svenska), %2 its letters beyond A to Z (å ä ö).</extracomment>
        <translation>%1: %2 sind eigene Buchstaben.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>&amp;Grid size:</source>
        <translation>Gitt&amp;ergröße:</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Ne&amp;ver spell:</source>
        <translation>Nie sc&amp;hreiben:</translation>
    </message>
    <message>
        <source>Never spell</source>
        <translation>Nie schreiben</translation>
    </message>
    <message>
        <source>Words the grid&apos;s other letters never spell, separated by commas</source>
        <translation>Wörter, die die übrigen Buchstaben des Gitters nie bilden, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>&amp;Words to find:</source>
        <translation>&amp;Zu findende Wörter:</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Zu findende Wörter</translation>
    </message>
    <message>
        <source>Listed</source>
        <translation>Aufgelistet</translation>
    </message>
    <message>
        <source>First letter and length</source>
        <translation>Anfangsbuchstabe und Länge</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Lösungsblatt:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>Whole grid</source>
        <translation>Ganzes Gitter</translation>
    </message>
    <message>
        <source>Words only</source>
        <translation>Nur die Wörter</translation>
    </message>
</context>
<context>
    <name>frmPuzzle</name>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>What a screen reader says of a word of the list the user has found in the grid.</extracomment>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>%1 — the word found</source>
        <extracomment>The caption once every word is found: %1 is the caption, &quot;Quorvalith-&quot; and the title.</extracomment>
        <translation>%1 — Wort gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%1 — all %n words found</source>
        <translation>
            <numerusform>%1 — %n Wort gefunden</numerusform>
            <numerusform>%1 — alle %n Wörter gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 found, %2 of %3 words</source>
        <extracomment>What a screen reader says on the grid when a word is found: %1 is the word, %2 how many words are found now, %3 how many the puzzle has (2 to 40).</extracomment>
        <translation>%1 gefunden, %2 von %3 Wörtern</translation>
    </message>
    <message>
        <source>%1 found, the only word</source>
        <extracomment>What a screen reader says on the grid when the word of a puzzle of one word is found: %1 is the word.</extracomment>
        <translation>%1 gefunden, das einzige Wort</translation>
    </message>
</context>
<context>
    <name>frmWorksheets</name>
    <message>
        <source>Print Worksheets</source>
        <translation>Arbeitsblätter drucken</translation>
    </message>
    <message>
        <source>Different &amp;puzzles of the list:</source>
        <translation>Verschiedene &amp;Suchsel der Liste:</translation>
    </message>
    <message>
        <source>Different puzzles of the list</source>
        <translation>Verschiedene Suchsel der Liste</translation>
    </message>
    <message>
        <source>With their answer &amp;keys after them</source>
        <translation>Mit ihren &amp;Lösungen danach</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Drucken auf</translation>
    </message>
    <message>
        <source>A p&amp;rinter</source>
        <translation>Einen D&amp;rucker</translation>
    </message>
    <message>
        <source>A PDF &amp;file</source>
        <translation>Eine PDF-&amp;Datei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
