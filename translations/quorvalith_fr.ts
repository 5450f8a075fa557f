<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Make a new puzzle of the file&apos;s words and write its printed page to &lt;OUT.pdf&gt;, without opening a window.</source>
        <extracomment>&lt;OUT.pdf&gt; is the name the option takes, as the help&apos;s list of options shows it.</extracomment>
        <translation>Créer une nouvelle grille avec les mots du fichier et écrire sa page imprimée dans &lt;OUT.pdf&gt;, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>As --png, but the page as a vector drawing, &lt;OUT.svg&gt;.</source>
        <translation>Comme --png, mais la page en dessin vectoriel, &lt;OUT.svg&gt;.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: &lt;N&gt; different puzzles of the same words, one to a page (1 to %1).</source>
        <extracomment>%1 is the most copies a run makes (100).</extracomment>
        <translation>Avec --pdf, --png ou --svg&#xa0;: &lt;N&gt; grilles différentes avec les mêmes mots, une par page (de 1 à %1).</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the ways the words run: all (all eight, the default), forward (no backwards words: right, down, down-right and up-right) or across-down (right and down only).</source>
        <extracomment>The words all, forward and across-down are what the option takes: keep them as they are.</extracomment>
        <translation>Avec --pdf, --png ou --svg&#xa0;: les sens des mots&#xa0;: all (les huit, par défaut), forward (aucun mot à l&apos;envers&#xa0;: droite, bas, bas-droite et haut-droite) ou across-down (droite et bas seulement).</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid and the words in small letters.</source>
        <translation>Avec --pdf, --png ou --svg&#xa0;: la grille et les mots en minuscules.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid as wide as the frame of the words, in large bold letters.</source>
        <translation>Avec --pdf, --png ou --svg&#xa0;: la grille aussi large que le cadre des mots, en grosses lettres grasses.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: a line for a name and the date under the title.</source>
        <translation>Avec --pdf, --png ou --svg&#xa0;: une ligne pour le nom et la date sous le titre.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: a sentence under the title that says which ways the words run.</source>
        <translation>Avec --pdf, --png ou --svg&#xa0;: une phrase sous le titre qui indique dans quels sens vont les mots.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the paper, A4 or Letter; by default the locale&apos;s (Letter where it measures in US units, A4 elsewhere).</source>
        <extracomment>A4 and Letter are what the option takes: keep them as they are.</extracomment>
        <translation>Avec --pdf, --png ou --svg&#xa0;: le papier, A4 ou Letter&#xa0;; par défaut celui des paramètres régionaux (Letter là où l&apos;on mesure en unités américaines, A4 ailleurs).</translation>
    </message>
    <message>
        <source>Create and print word-search puzzles. With a puzzle file, the program starts
with it opened.</source>
        <translation>Créer et imprimer des grilles de mots mêlés. Avec un fichier de grille, le programme
démarre en l&apos;ouvrant.</translation>
    </message>
    <message>
        <source>A puzzle file.</source>
        <extracomment>What the file named on the command line is.</extracomment>
        <translation>Un fichier de grille.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 can be given only once.</source>
        <translation>%1 ne peut être indiquée qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 attend une valeur.</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two of the values an option takes: &quot;A4 or Letter&quot;.</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the values an option takes, but for the last two.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;.</source>
        <extracomment>%1 is the option (--page-size), %2 the values it takes (&quot;A4 or Letter&quot;), %3 the value given.</extracomment>
        <translation>%1 accepte %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Copyright (C) %1
License: MIT &lt;https://opensource.org/licenses/MIT&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>%1 is who holds the copyright; the license&apos;s name and address stay.</extracomment>
        <translation>Copyright (C) %1
Licence&#xa0;: MIT &lt;https://opensource.org/licenses/MIT&gt;
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
    <message>
        <source>Only one puzzle file can be given.</source>
        <translation>Un seul fichier de grille peut être indiqué.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 et %2 ne peuvent pas être indiquées ensemble.</translation>
    </message>
    <message>
        <source>%1 works only with --pdf, --png or --svg.</source>
        <translation>%1 ne fonctionne qu&apos;avec --pdf, --png ou --svg.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write.</source>
        <translation>%1 attend le nom du fichier à écrire.</translation>
    </message>
    <message>
        <source>%1 needs a puzzle file to take the words from.</source>
        <translation>%1 attend un fichier de grille où prendre les mots.</translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the most copies a run makes, %2 the value given.</extracomment>
        <translation>--copies accepte un nombre de 1 à %1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;quorvalith --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;quorvalith --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the letters of the words&apos; language, which the grid&apos;s other letters are drawn from (in German capitals a word&apos;s ß is SS): en (A to Z), fr, de, es, it, pt, nl, sv, da (Danish and Norwegian) or fi; by default those of the user&apos;s language, as in the window (en where it is none of them).</source>
        <extracomment>The codes en, fr, de, es, it, pt, nl, sv, da and fi are what the option takes: keep them.</extracomment>
        <translation>Avec --pdf, --png ou --svg&#xa0;: les lettres de la langue des mots, dont sont tirées les autres lettres de la grille (en majuscules allemandes, le ß d&apos;un mot devient SS)&#xa0;: en (A à Z), fr, de, es, it, pt, nl, sv, da (danois et norvégien) ou fi&#xa0;; par défaut celles de la langue de l&apos;utilisateur, comme dans la fenêtre (en si elle n&apos;en fait pas partie).</translation>
    </message>
    <message>
        <source>As --pdf, but each page as a picture of 300 dots per inch: &lt;OUT.png&gt;, or OUT-1.png to OUT-N.png with --copies; with --answers the keys are OUT-key.png, or OUT-1-key.png to OUT-N-key.png.</source>
        <translation>Comme --pdf, mais chaque page en image de 300 points par pouce&#xa0;: &lt;OUT.png&gt;, ou OUT-1.png à OUT-N.png avec --copies&#xa0;; avec --answers, les solutions sont OUT-key.png, ou OUT-1-key.png à OUT-N-key.png.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: after the puzzles, their answer keys, in the same order; a key and its puzzle show the same code of their grid under the title.</source>
        <translation>Avec --pdf, --png ou --svg&#xa0;: après les grilles, leurs solutions, dans le même ordre&#xa0;; une solution et sa grille portent sous le titre le même code de leur grille.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: each word hidden in the grid as its language writes it without accents (Ä as AE in German, É as E in French, Spanish keeping Ñ), and the grid&apos;s other letters A to Z; the page lists the words as written. Swedish, Danish, Norwegian and Finnish keep their letters: Å Ä Ö Æ Ø are letters of their own.</source>
        <translation>Avec --pdf, --png ou --svg&#xa0;: chaque mot caché dans la grille tel que sa langue l&apos;écrit sans accents (Ä en AE en allemand, É en E en français, l&apos;espagnol gardant le Ñ), et les autres lettres de la grille de A à Z&#xa0;; la page donne les mots tels qu&apos;ils sont écrits. Le suédois, le danois, le norvégien et le finnois gardent leurs lettres&#xa0;: Å Ä Ö Æ Ø sont des lettres à part entière.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: how the page shows the words to find: listed (the default), hints (each as its first letter and length, &quot;L _ _ _&quot;) or hidden (only how many there are); an answer key lists them all.</source>
        <extracomment>The words listed, hints and hidden are what the option takes: keep them as they are.</extracomment>
        <translation>Avec --pdf, --png ou --svg&#xa0;: comment la page montre les mots à trouver&#xa0;: listed (en liste, par défaut), hints (chacun par sa première lettre et sa longueur, «&#xa0;L _ _ _&#xa0;») ou hidden (seulement leur nombre)&#xa0;; un corrigé les liste tous.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid at least &lt;N&gt; letters a side (%1 to %2), larger only where the words need it; by default as the words need.</source>
        <extracomment>%1 and %2 are the least and the most side a grid may be given (10 and 30).</extracomment>
        <translation>Avec --pdf, --png ou --svg&#xa0;: une grille d&apos;au moins &lt;N&gt; lettres de côté (de %1 à %2), plus grande seulement si les mots l&apos;exigent&#xa0;; par défaut, à la taille qu&apos;exigent les mots.</translation>
    </message>
    <message>
        <source>With --answers: what the answer keys show of the grid: grid (every letter, the default) or words (the placed words&apos; letters alone).</source>
        <extracomment>The words grid and words are what the option takes: keep them as they are.</extracomment>
        <translation>Avec --answers&#xa0;: ce que les corrigés montrent de la grille&#xa0;: grid (toutes les lettres, par défaut) ou words (seulement les lettres des mots placés).</translation>
    </message>
    <message>
        <source>--size takes a number from %1 to %2, not &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the least and the most side a grid may be given, %3 the value given.</extracomment>
        <translation>--size accepte un nombre de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CreatePuzzle</name>
    <message>
        <source>The word list has %1 words, but a puzzle holds at most %2.
Delete %3 of them.</source>
        <extracomment>%1 is how many words the list has, %2 the most a puzzle holds (40), %3 how many to delete.</extracomment>
        <translation>La liste compte %1 mots, mais une grille en contient au plus %2.
Supprimez-en %3.</translation>
    </message>
    <message>
        <source>A word of a puzzle has at most %1 characters. Shorten or delete these words:</source>
        <translation>Un mot de la grille a au plus %1 caractères. Raccourcissez ou supprimez ces mots&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many characters it has (more than 20).</extracomment>
        <translation>%1 (%2 caractères)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <extracomment>After the ten words a message names: how many more there are.</extracomment>
        <translation>et %1 autres.</translation>
    </message>
    <message>
        <source>Then press Create Puzzle again.</source>
        <translation>Cliquez ensuite de nouveau sur «&#xa0;Créer la grille&#xa0;».</translation>
    </message>
    <message>
        <source>The words do not fit into a puzzle of %1 by %1 letters.

Pressing Create Puzzle again may place them; if not, delete some words or shorten them.</source>
        <extracomment>%1 is the side of the largest grid (30).</extracomment>
        <translation>Les mots ne tiennent pas dans une grille de %1 × %1 lettres.

Un nouveau clic sur «&#xa0;Créer la grille&#xa0;» peut les placer&#xa0;; sinon, supprimez ou raccourcissez quelques mots.</translation>
    </message>
    <message>
        <source>%1 (%2 letters in capitals, as ß becomes SS)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many letters it has in capitals (more than 20), where each ß became SS.</extracomment>
        <translation>%1 (%2 lettres en majuscules, car ß devient SS)</translation>
    </message>
    <message>
        <source>%1 (%2 letters without accents, as Ä becomes AE)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many letters it has in the grid (more than 20), where each Ä became AE, each Œ OE.</extracomment>
        <translation>%1 (%2 lettres sans accents, car Ä devient AE)</translation>
    </message>
    <message>
        <source>The words need a larger grid than the chosen size: the puzzle is %1 by %1 letters, not %2 by %2.</source>
        <extracomment>%1 is the grid&apos;s side as made, %2 the side chosen in Puzzle Options (&quot;Grid size:&quot;).</extracomment>
        <translation>Les mots demandent une grille plus grande que la taille choisie&#xa0;: la grille fait %1 sur %1 lettres, et non %2 sur %2.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Quorvalith Files (*.qvl)</source>
        <translation>Fichiers Quorvalith (*.qvl)</translation>
    </message>
    <message>
        <source>All File (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Word lists (*.txt;*.csv)</source>
        <translation>Listes de mots (*.txt;*.csv)</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Not a valid %1 File or file corrupted</source>
        <extracomment>%1 is the kind of file with its format&apos;s version, &quot;Quorvalith 2.2&quot;.</extracomment>
        <translation>Fichier %1 non valide ou endommagé</translation>
    </message>
</context>
<context>
    <name>DocumentTitle</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle grille</translation>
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
        <translation>Ce fichier contient au moins %1 mots. Seuls les %2 premiers ont été lus&#xa0;; l&apos;enregistrer ne gardera que ceux-là.</translation>
    </message>
    <message>
        <source>This file holds %1 words. Only the first %2 were read; saving it will keep only those.</source>
        <translation>Ce fichier contient %1 mots. Seuls les %2 premiers ont été lus&#xa0;; l&apos;enregistrer ne gardera que ceux-là.</translation>
    </message>
    <message>
        <source>Important!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Important&#xa0;!</translation>
    </message>
    <message>
        <source>A puzzle file cannot keep these double quotes where they stand, so they will be saved as single quotes:</source>
        <extracomment>A list of the values follows, one a line (&quot;Word 3: ...&quot;).</extracomment>
        <translation>Un fichier de grille ne peut pas garder ces guillemets doubles à leur place&#xa0;; ils seront donc enregistrés en guillemets simples&#xa0;:</translation>
    </message>
    <message>
        <source>%1. Your puzzle is still open; save it in another folder with Save As.</source>
        <extracomment>%1 is why, without a full stop (&quot;The file is read-only&quot;).</extracomment>
        <translation>%1. Votre grille est toujours ouverte&#xa0;; enregistrez-la dans un autre dossier avec «&#xa0;Enregistrer sous&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ImageToolbar</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Imprimer la grille</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Show Answers</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the Puzzle</source>
        <translation>Copier la grille</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Start New Puzzle</source>
        <translation>Commencer une nouvelle grille</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Saved Puzzle</source>
        <translation>Ouvrir une grille enregistrée</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Enregistrer la grille</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Supprimer le mot</translation>
    </message>
    <message>
        <source>Print Worksheets</source>
        <translation>Imprimer des fiches</translation>
    </message>
    <message>
        <source>Print Worksheets...</source>
        <translation>Imprimer des fiches...</translation>
    </message>
</context>
<context>
    <name>OptionSettings</name>
    <message>
        <source>%1 is &quot;%2&quot;, not one of %3</source>
        <extracomment>Why the settings give the defaults: %1 is a setting&apos;s key, %2 its value, %3 the values it takes (&quot;Puzzle/Directions is &quot;up&quot;, not one of all, forward, across-down&quot;).</extracomment>
        <translation>%1 vaut «&#xa0;%2&#xa0;», qui n&apos;est pas l&apos;une des valeurs %3</translation>
    </message>
    <message>
        <source>%1: %2: the puzzle options are the defaults.</source>
        <extracomment>A line on the standard error: %1 is the settings file, %2 why it gives no options.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;: les options de la grille sont celles par défaut.</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <translation>Le fichier est endommagé</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <translation>Le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The sizes a grid may be given, as the settings name them: &quot;10 to 30&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>PrintFileName</name>
    <message>
        <source>Puzzle</source>
        <extracomment>The name of a printed or pictured puzzle&apos;s file when its title makes none.</extracomment>
        <translation>Grille</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.</source>
        <translation>La grille n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, without a full stop (&quot;No space left on device&quot;).</extracomment>
        <translation>La grille n&apos;a pas pu être imprimée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The puzzle could not be saved as a picture to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, without a full stop (&quot;No space left on device&quot;).</extracomment>
        <translation>La grille n&apos;a pas pu être enregistrée comme image dans %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobPrompts</name>
    <message>
        <source>The puzzle was not printed: the printer %1 does not accept jobs now.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>La grille n&apos;a pas été imprimée&#xa0;: l&apos;imprimante %1 n&apos;accepte pas de travaux pour le moment.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the printer %1 is not there any more.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>La grille n&apos;a pas été imprimée&#xa0;: l&apos;imprimante %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the print system is not running.</source>
        <translation>La grille n&apos;a pas été imprimée&#xa0;: le système d&apos;impression ne fonctionne pas.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the print system does not answer.</source>
        <translation>La grille n&apos;a pas été imprimée&#xa0;: le système d&apos;impression ne répond pas.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the printer %1 refused it.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>La grille n&apos;a pas été imprimée&#xa0;: l&apos;imprimante %1 l&apos;a refusée.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>After the program&apos;s own words, on a paragraph of its own; %1 is what the print system said, in its own words.</extracomment>
        <translation>Le système d&apos;impression indique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The print system does not answer, so no printer can be chosen now.

Print the puzzle to a PDF file instead?</source>
        <translation>Le système d&apos;impression ne répond pas&#xa0;; aucune imprimante ne peut donc être choisie pour le moment.

Imprimer plutôt la grille dans un fichier PDF&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Answer Key</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Answer Key %1 of %2</source>
        <extracomment>Under the title of the key of one of several puzzles: %1 is its number, %2 how many there are (&quot;Answer Key 2 of 30&quot;).</extracomment>
        <translation>Solution %1 sur %2</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <extracomment>Under the title of one of several puzzles: %1 is its number, %2 how many there are (&quot;Puzzle 2 of 30&quot;).</extracomment>
        <translation>Grille %1 sur %2</translation>
    </message>
    <message>
        <source>Find the words: they go across, down and diagonally, always forwards.</source>
        <translation>Retrouve les mots&#xa0;: ils sont placés à l&apos;horizontale, à la verticale et en diagonale, toujours à l&apos;endroit.</translation>
    </message>
    <message>
        <source>Find the words: they go across and down.</source>
        <translation>Retrouve les mots&#xa0;: ils sont placés de gauche à droite et de haut en bas.</translation>
    </message>
    <message>
        <source>Find the words: they go across, down and diagonally, forwards and backwards.</source>
        <translation>Retrouve les mots&#xa0;: ils sont placés à l&apos;horizontale, à la verticale et en diagonale, à l&apos;endroit et à l&apos;envers.</translation>
    </message>
    <message>
        <source>Name: ________  Date: ________</source>
        <extracomment>A line to write in on the printed page; keep the lines of underscores.</extracomment>
        <translation>Nom&#xa0;: ________  Date&#xa0;: ________</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>Under the title of a puzzle printed with its answer key, before the grid&apos;s code.</extracomment>
        <translation>Grille</translation>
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
            <numerusform>Retrouve %n mot&#xa0;: il est placé à l&apos;horizontale, à la verticale ou en diagonale, toujours à l&apos;endroit.</numerusform>
            <numerusform>Retrouve %n mots&#xa0;: ils sont placés à l&apos;horizontale, à la verticale et en diagonale, toujours à l&apos;endroit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: they go across and down.</source>
        <translation>
            <numerusform>Retrouve %n mot&#xa0;: il est placé de gauche à droite ou de haut en bas.</numerusform>
            <numerusform>Retrouve %n mots&#xa0;: ils sont placés de gauche à droite et de haut en bas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: they go across, down and diagonally, forwards and backwards.</source>
        <translation>
            <numerusform>Retrouve %n mot&#xa0;: il est placé à l&apos;horizontale, à la verticale ou en diagonale, à l&apos;endroit ou à l&apos;envers.</numerusform>
            <numerusform>Retrouve %n mots&#xa0;: ils sont placés à l&apos;horizontale, à la verticale et en diagonale, à l&apos;endroit et à l&apos;envers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleAccessible</name>
    <message>
        <source>Words</source>
        <extracomment>What a screen reader calls the puzzle window&apos;s list of words.</extracomment>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Letter grid, %1 by %1, row %2, column %3: %4</source>
        <extracomment>What a screen reader says of the grid: %1 is its side, %2 and %3 the row and column of the cell the keys are on, %4 its letter.</extracomment>
        <translation>Grille de lettres, %1 sur %1, ligne %2, colonne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Letter grid, %1 by %1</source>
        <extracomment>What a screen reader says of the grid: %1 is its side.</extracomment>
        <translation>Grille de lettres, %1 sur %1</translation>
    </message>
</context>
<context>
    <name>PuzzleFonts</name>
    <message>
        <source>no font with the puzzle&apos;s letters is installed (install the package %1)</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon; %1 is the package&apos;s name.</extracomment>
        <translation>aucune police n&apos;est installée pour les lettres de la grille (installez le paquet %1)</translation>
    </message>
    <message>
        <source>No font with the puzzle&apos;s letters is installed, so they show as empty boxes, on screen and on paper.

Install the package %1.</source>
        <extracomment>%1 is the package&apos;s name.</extracomment>
        <translation>Aucune police n&apos;est installée pour les lettres de la grille&#xa0;: elles s&apos;affichent comme des cases vides, à l&apos;écran et sur papier.

Installez le paquet %1.</translation>
    </message>
</context>
<context>
    <name>QtPlatformServices</name>
    <message>
        <source>This folder does not exist:

%1

Choose a folder that exists.</source>
        <extracomment>%1 is the folder&apos;s name, on a line of its own.</extracomment>
        <translation>Ce dossier n&apos;existe pas&#xa0;:

%1

Choisissez un dossier existant.</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The name belongs to something that is not a regular file</source>
        <extracomment>Why a file could not be written, without a full stop: a sentence follows it.</extracomment>
        <translation>Ce nom désigne autre chose qu&apos;un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Le nom du fichier est trop long</translation>
    </message>
    <message>
        <source>The folder does not allow new files</source>
        <translation>Le dossier n&apos;accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>TextList</name>
    <message>
        <source>%1 taken as %2: %3</source>
        <extracomment>A command-line note on an entry of a text list: %1 is the entry in quotes, %2 what was made of it, in quotes, %3 why (&quot;characters left out&quot;).</extracomment>
        <translation>%1 devient %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <extracomment>A command-line note on an entry of a text list: %1 is the entry in quotes, %2 why (&quot;no letters&quot;).</extracomment>
        <translation>%1 omis&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TextListMessage</name>
    <message>
        <source>characters left out</source>
        <extracomment>Why an entry of a pasted or imported list is named in the message that follows.</extracomment>
        <translation>caractères omis</translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>aucune lettre</translation>
    </message>
    <message>
        <source>over %1 characters</source>
        <extracomment>%1 is the most characters a word has (20).</extracomment>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>déjà dans la liste</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>la liste est pleine</translation>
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
        <translation>et %1 autres.</translation>
    </message>
    <message>
        <source>Words added: %1 of %2.</source>
        <extracomment>%1 is how many entries of a pasted or imported list joined the list, %2 how many it had.</extracomment>
        <translation>Mots ajoutés&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>While a word is being edited, only the first entry goes into it. Entries left out: %1.</source>
        <extracomment>%1 is how many entries of a pasted or dropped list were left out.</extracomment>
        <translation>Pendant la modification d&apos;un mot, seule la première entrée y est reprise. Entrées omises&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 letters in capitals, as ß becomes SS</source>
        <extracomment>%1 is how many letters a word with ß has in German capitals (21 or more).</extracomment>
        <translation>%1 lettres en majuscules, car ß devient SS</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An entry of a list or a word, quoted in a message: put the language&apos;s own quotation marks round %1.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>WindowDisplay</name>
    <message>
        <source>no display to open the window on (DISPLAY is not set); use --pdf, --png or --svg to print without one.</source>
        <translation>aucun écran où ouvrir la fenêtre (DISPLAY n&apos;est pas défini)&#xa0;; utilisez --pdf, --png ou --svg pour imprimer sans écran.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is larger than 1 MiB, too large for a list of words.</source>
        <translation>Il dépasse 1 Mio, c&apos;est trop pour une liste de mots.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes.</source>
        <translation>Ce n&apos;est pas un fichier texte&#xa0;: il contient des octets NUL.</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>Text Files (*.txt;*.csv)</source>
        <translation>Fichiers texte (*.txt;*.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Import Words</source>
        <extracomment>The title of the Import Words dialog.</extracomment>
        <translation>Importer des mots</translation>
    </message>
    <message>
        <source>Export Words</source>
        <extracomment>The title of the Export Words dialog.</extracomment>
        <translation>Exporter des mots</translation>
    </message>
</context>
<context>
    <name>WordsToFind</name>
    <message>
        <source>Find 1 word: found.</source>
        <extracomment>The list of a puzzle whose one word is hidden, once it is found.</extracomment>
        <translation>Retrouve 1 mot&#xa0;: trouvé.</translation>
    </message>
    <message>
        <source>Find 1 word.</source>
        <extracomment>The list of a puzzle whose one word is hidden.</extracomment>
        <translation>Retrouve 1 mot.</translation>
    </message>
    <message numerus="yes">
        <source>Find %n words.</source>
        <extracomment>The list of a puzzle whose words are hidden: %n is how many words it has (1 to 40).</extracomment>
        <translation>
            <numerusform>Retrouve %n mot.</numerusform>
            <numerusform>Retrouve %n mots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: %1 found.</source>
        <extracomment>The list of a puzzle whose words are hidden: %n is how many it has (2 to 40), %1 how many are found.</extracomment>
        <translation>
            <numerusform>Retrouve %n mot&#xa0;: %1 trouvé.</numerusform>
            <numerusform>Retrouve %n mots&#xa0;: %1 trouvés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon; %1 is why.</extracomment>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>holds no word to hide</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>ne contient aucun mot à cacher</translation>
    </message>
    <message>
        <source>no such file</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>holds no words</source>
        <translation>ne contient aucun mot</translation>
    </message>
</context>
<context>
    <name>Worksheets</name>
    <message>
        <source>holds at least %1 words, but a puzzle holds at most %2</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is how many words the file holds, %2 the most a puzzle holds (40).</extracomment>
        <translation>contient au moins %1 mots, mais une grille en contient au plus %2</translation>
    </message>
    <message>
        <source>holds %1 words, but a puzzle holds at most %2</source>
        <translation>contient %1 mots, mais une grille en contient au plus %2</translation>
    </message>
    <message>
        <source>word %1 is longer than %2 characters</source>
        <extracomment>A command-line failure: %1 is the word&apos;s place in the file, %2 the most characters a word has (20).</extracomment>
        <translation>le mot %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two failures of one file on one line.</extracomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>What a command-line failure names &quot;-&quot; by, before a colon.</extracomment>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is why (&quot;No space left on device&quot;).</extracomment>
        <translation>écriture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is read-only</source>
        <translation>est en lecture seule</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nom de fichier trop long</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the folder.</extracomment>
        <translation>impossible d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>the words do not fit into a puzzle of %1 by %1 letters</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the side of the largest grid (30).</extracomment>
        <translation>les mots ne tiennent pas dans une grille de %1 × %1 lettres</translation>
    </message>
    <message>
        <source>takes one picture only: leave out --copies and --answers</source>
        <extracomment>A command-line failure, after &quot;standard output&quot; and a colon.</extracomment>
        <translation>une seule image possible&#xa0;: retirez --copies et --answers</translation>
    </message>
    <message>
        <source>is the puzzle file itself</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>est le fichier de grille lui-même</translation>
    </message>
    <message>
        <source>the pages could not be printed to it</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>les pages n&apos;ont pas pu y être imprimées</translation>
    </message>
    <message numerus="yes">
        <source>%n words are longer than %1 characters</source>
        <extracomment>A command-line failure: %n is how many words (2 or more), %1 the most characters a word has (20).</extracomment>
        <translation>
            <numerusform>%n mot dépasse %1 caractères</numerusform>
            <numerusform>%n mots dépassent %1 caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1 is %2 letters long in capitals (ß becomes SS); the grid holds %3</source>
        <extracomment>A command-line failure: %1 is the word&apos;s place in the file, %2 how many letters it has in capitals (21 or more), %3 the most a grid&apos;s word has (20).</extracomment>
        <translation>le mot %1 compte %2 lettres en majuscules (ß devient SS)&#xa0;; la grille en prend %3</translation>
    </message>
    <message numerus="yes">
        <source>%n words are longer than %1 letters in capitals (ß becomes SS)</source>
        <extracomment>A command-line failure: %n is how many words (2 or more), %1 the most letters a grid&apos;s word has (20).</extracomment>
        <translation>
            <numerusform>%n mot dépasse %1 lettres en majuscules (ß devient SS)</numerusform>
            <numerusform>%n mots dépassent %1 lettres en majuscules (ß devient SS)</numerusform>
        </translation>
    </message>
    <message>
        <source>copy %1 could not be made different from the copies before it</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the copy&apos;s number (2 or more).</extracomment>
        <translation>la copie %1 n&apos;a pas pu être différente des copies précédentes</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvalith</source>
        <translation>À propos de Quorvalith</translation>
    </message>
    <message>
        <source>Click to go to the Brindlock website.</source>
        <translation>Cliquez pour ouvrir le site de Brindlock.</translation>
    </message>
    <message>
        <source>Creates word-search puzzles: up to 40 words per puzzle, automatic puzzle sizing from 10 X 10 to 30 X 30, automatic alphabetizing of the word list, saving and editing of word lists.</source>
        <extracomment>A label 361 by 49 pixels: three lines.</extracomment>
        <translation>Crée des grilles de mots mêlés&#xa0;: jusqu&apos;à 40 mots par grille, taille automatique de 10 × 10 à 30 × 30, tri alphabétique de la liste, enregistrement et modification des listes de mots.</translation>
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
        <translation>Quorvalith - Nouvelle grille</translation>
    </message>
    <message>
        <source>Title:</source>
        <extracomment>Left of the title box, which starts 40 pixels to the right of where the label starts.</extracomment>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Word:</source>
        <extracomment>Left of the word box, which starts 40 pixels to the right of where the label starts.</extracomment>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A button 95 pixels wide.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Create Puzzle</source>
        <extracomment>A button 95 pixels wide.</extracomment>
        <translation>Créer la grille</translation>
    </message>
    <message>
        <source>Edit Word</source>
        <extracomment>A button 81 pixels wide.</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <extracomment>A button 81 pixels wide.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>My Word List</source>
        <extracomment>The heading over the word list, in large bold letters; it starts 286 pixels from the window&apos;s left edge and has 371 pixels to the list&apos;s right edge.</extracomment>
        <translation>Ma liste de mots</translation>
    </message>
    <message>
        <source>Word Count:</source>
        <extracomment>In large bold letters, left of the count, which starts 120 pixels to the right of where the label starts.</extracomment>
        <translation>Nombre de mots&#xa0;:</translation>
    </message>
    <message>
        <source>Click to go to the Brindlock website.</source>
        <translation>Cliquez pour ouvrir le site de Brindlock.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Sav&amp;e As</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import Words...</source>
        <translation>&amp;Importer des mots...</translation>
    </message>
    <message>
        <source>E&amp;xport Words...</source>
        <translation>E&amp;xporter des mots...</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nouvelle grille</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Quorvalith</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Word %1</source>
        <extracomment>Names a word by its place in the list, in a message about what a save changes.</extracomment>
        <translation>Mot %1</translation>
    </message>
    <message>
        <source>The puzzle could not be saved.</source>
        <translation>La grille n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The puzzle file could not be read.</source>
        <translation>Le fichier de grille n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>This is a Quorvalith 2.1 file. For maximum performance, saving this file will update it to 2.1.1 format.</source>
        <translation>Ce fichier est au format Quorvalith 2.1. Pour de meilleures performances, son enregistrement le mettra au format 2.1.1.</translation>
    </message>
    <message>
        <source>Important!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Important&#xa0;!</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>ATTENTION&#xa0;!</translation>
    </message>
    <message>
        <source>The puzzle file could not be opened.</source>
        <translation>Le fichier de grille n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to your Quorvalith?</source>
        <extracomment>&quot;your Quorvalith&quot;: the user&apos;s puzzle, named after the program.</extracomment>
        <translation>Voulez-vous enregistrer les modifications apportées à votre grille&#xa0;?</translation>
    </message>
    <message>
        <source>Important</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Important</translation>
    </message>
    <message>
        <source>You must have at least one word to save the puzzle.</source>
        <translation>Il faut au moins un mot pour enregistrer la grille.</translation>
    </message>
    <message>
        <source>It holds no words.</source>
        <translation>Il ne contient aucun mot.</translation>
    </message>
    <message>
        <source>The word list could not be imported.</source>
        <translation>La liste de mots n&apos;a pas pu être importée.</translation>
    </message>
    <message>
        <source>There are no words to export.</source>
        <translation>Il n&apos;y a aucun mot à exporter.</translation>
    </message>
    <message>
        <source>The word list could not be exported.</source>
        <translation>La liste de mots n&apos;a pas pu être exportée.</translation>
    </message>
    <message>
        <source>%1. Export the words to another folder.</source>
        <extracomment>%1 is why, without a full stop (&quot;The file is read-only&quot;).</extracomment>
        <translation>%1. Exportez les mots dans un autre dossier.</translation>
    </message>
    <message>
        <source>Word already exists in your list! Do you want to put it into your list again?</source>
        <translation>Ce mot est déjà dans votre liste&#xa0;! Voulez-vous l&apos;y ajouter une nouvelle fois&#xa0;?</translation>
    </message>
    <message>
        <source>Duplicate warning</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Mot en double</translation>
    </message>
    <message>
        <source>40 word limit reached!</source>
        <translation>Limite de 40 mots atteinte&#xa0;!</translation>
    </message>
    <message>
        <source>Word Limit!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Limite de mots&#xa0;!</translation>
    </message>
    <message>
        <source>Enter (EditMode)</source>
        <extracomment>The Enter button while a listed word is edited; the button is 95 pixels wide.</extracomment>
        <translation>Valider (édition)</translation>
    </message>
    <message>
        <source>The options hold until the program ends: they cannot be kept in %1.</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>Les options valent jusqu&apos;à la fermeture du programme&#xa0;: elles ne peuvent pas être enregistrées dans %1.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>The words could not be added.</source>
        <translation>Les mots n&apos;ont pas pu être ajoutés.</translation>
    </message>
    <message>
        <source>The text is larger than 1 MiB, too large for a list of words.</source>
        <translation>Le texte dépasse 1 Mio, trop pour une liste de mots.</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>La liste de mots n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheets were not printed: %1.</source>
        <extracomment>%1 says why, in a few words (&quot;copy 3 could not be made different from the copies before it&quot;).</extracomment>
        <translation>Les fiches n&apos;ont pas été imprimées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Puzzle Options</source>
        <translation>Options de la grille</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Directions</translation>
    </message>
    <message>
        <source>&amp;All eight directions</source>
        <translation>Les &amp;huit directions</translation>
    </message>
    <message>
        <source>No &amp;backwards words</source>
        <translation>Aucun mot à l&apos;&amp;envers</translation>
    </message>
    <message>
        <source>A&amp;cross and down only</source>
        <translation>Vers la droite et vers le &amp;bas seulement</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Ca&amp;pital letters</source>
        <translation>&amp;Majuscules</translation>
    </message>
    <message>
        <source>S&amp;mall letters</source>
        <translation>Min&amp;uscules</translation>
    </message>
    <message>
        <source>Printed page</source>
        <translation>Page imprimée</translation>
    </message>
    <message>
        <source>&amp;Large print</source>
        <translation>&amp;Gros caractères</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Ligne du &amp;nom et de la date</translation>
    </message>
    <message>
        <source>&amp;Instructions line</source>
        <translation>Ligne de &amp;consigne</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Rétablir les réglages par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Le&amp;tters of:</source>
        <translation>&amp;Lettres de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Letters of</source>
        <translation>Lettres de la langue</translation>
    </message>
    <message>
        <source>Acc&amp;ents in the grid:</source>
        <translation>&amp;Accents dans la grille&#xa0;:</translation>
    </message>
    <message>
        <source>Accents in the grid</source>
        <translation>Accents dans la grille</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Enlever</translation>
    </message>
    <message>
        <source>Left out, the list keeps them.</source>
        <translation>Enlevés, la liste les garde.</translation>
    </message>
    <message>
        <source>%1: %2 are letters of their own.</source>
        <extracomment>%1 is a language by its own name (Svenska), %2 its letters beyond A to Z (å ä ö).</extracomment>
        <translation>%1&#xa0;: %2 sont des lettres à part entière.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>&amp;Grid size:</source>
        <translation>Ta&amp;ille de la grille&#xa0;:</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Ne&amp;ver spell:</source>
        <translation>Ne &amp;jamais écrire&#xa0;:</translation>
    </message>
    <message>
        <source>Never spell</source>
        <translation>Ne jamais écrire</translation>
    </message>
    <message>
        <source>Words the grid&apos;s other letters never spell, separated by commas</source>
        <translation>Mots que les autres lettres de la grille ne forment jamais, séparés par des virgules</translation>
    </message>
    <message>
        <source>&amp;Words to find:</source>
        <translation>Mots à &amp;trouver&#xa0;:</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Mots à trouver</translation>
    </message>
    <message>
        <source>Listed</source>
        <translation>En liste</translation>
    </message>
    <message>
        <source>First letter and length</source>
        <translation>Première lettre et longueur</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>C&amp;orrigé&#xa0;:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Whole grid</source>
        <translation>Grille entière</translation>
    </message>
    <message>
        <source>Words only</source>
        <translation>Mots seulement</translation>
    </message>
</context>
<context>
    <name>frmPuzzle</name>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>What a screen reader says of a word of the list the user has found in the grid.</extracomment>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>%1 — the word found</source>
        <extracomment>The caption once every word is found: %1 is the caption, &quot;Quorvalith-&quot; and the title.</extracomment>
        <translation>%1 — le mot a été trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%1 — all %n words found</source>
        <translation>
            <numerusform>%1 — %n mot a été trouvé</numerusform>
            <numerusform>%1 — les %n mots ont été trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 found, %2 of %3 words</source>
        <extracomment>What a screen reader says on the grid when a word is found: %1 is the word, %2 how many words are found now, %3 how many the puzzle has (2 to 40).</extracomment>
        <translation>%1 trouvé, %2 mots sur %3</translation>
    </message>
    <message>
        <source>%1 found, the only word</source>
        <extracomment>What a screen reader says on the grid when the word of a puzzle of one word is found: %1 is the word.</extracomment>
        <translation>%1 trouvé, le seul mot</translation>
    </message>
</context>
<context>
    <name>frmWorksheets</name>
    <message>
        <source>Print Worksheets</source>
        <translation>Imprimer des fiches</translation>
    </message>
    <message>
        <source>Different &amp;puzzles of the list:</source>
        <translation>&amp;Grilles différentes de la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Different puzzles of the list</source>
        <translation>Grilles différentes de la liste</translation>
    </message>
    <message>
        <source>With their answer &amp;keys after them</source>
        <translation>Suivies de leurs &amp;solutions</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Imprimer sur</translation>
    </message>
    <message>
        <source>A p&amp;rinter</source>
        <translation>Une &amp;imprimante</translation>
    </message>
    <message>
        <source>A PDF &amp;file</source>
        <translation>Un &amp;fichier PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
