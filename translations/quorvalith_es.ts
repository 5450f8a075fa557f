<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Make a new puzzle of the file&apos;s words and write its printed page to &lt;OUT.pdf&gt;, without opening a window.</source>
        <extracomment>&lt;OUT.pdf&gt; is the name the option takes, as the help&apos;s list of options shows it.</extracomment>
        <translation>Crea una sopa de letras nueva con las palabras del archivo y escribe su página impresa en &lt;OUT.pdf&gt;, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>As --png, but the page as a vector drawing, &lt;OUT.svg&gt;.</source>
        <translation>Como --png, pero la página como dibujo vectorial, &lt;OUT.svg&gt;.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: &lt;N&gt; different puzzles of the same words, one to a page (1 to %1).</source>
        <extracomment>%1 is the most copies a run makes (100).</extracomment>
        <translation>Con --pdf, --png o --svg: &lt;N&gt; sopas de letras distintas con las mismas palabras, una por página (de 1 a %1).</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the ways the words run: all (all eight, the default), forward (no backwards words: right, down, down-right and up-right) or across-down (right and down only).</source>
        <extracomment>The words all, forward and across-down are what the option takes: keep them as they are.</extracomment>
        <translation>Con --pdf, --png o --svg: las direcciones de las palabras: all (las ocho, la opción predeterminada), forward (sin palabras al revés: hacia la derecha, hacia abajo, en diagonal hacia abajo a la derecha y en diagonal hacia arriba a la derecha) o across-down (solo hacia la derecha y hacia abajo).</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid and the words in small letters.</source>
        <translation>Con --pdf, --png o --svg: la cuadrícula y las palabras en minúsculas.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid as wide as the frame of the words, in large bold letters.</source>
        <translation>Con --pdf, --png o --svg: la cuadrícula tan ancha como el recuadro de las palabras, en letra grande y negrita.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: a line for a name and the date under the title.</source>
        <translation>Con --pdf, --png o --svg: una línea para el nombre y la fecha bajo el título.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: a sentence under the title that says which ways the words run.</source>
        <translation>Con --pdf, --png o --svg: una frase bajo el título que indica en qué direcciones van las palabras.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the paper, A4 or Letter; by default the locale&apos;s (Letter where it measures in US units, A4 elsewhere).</source>
        <extracomment>A4 and Letter are what the option takes: keep them as they are.</extracomment>
        <translation>Con --pdf, --png o --svg: el papel, A4 o Letter; de forma predeterminada, el de la configuración regional (Letter donde se usan las unidades de EE. UU., A4 en el resto).</translation>
    </message>
    <message>
        <source>Create and print word-search puzzles. With a puzzle file, the program starts
with it opened.</source>
        <translation>Crea e imprime sopas de letras. Con un archivo de sopa de letras, el programa
se inicia con ese archivo abierto.</translation>
    </message>
    <message>
        <source>A puzzle file.</source>
        <extracomment>What the file named on the command line is.</extracomment>
        <translation>Un archivo de sopa de letras.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida: «%1».</translation>
    </message>
    <message>
        <source>%1 can be given only once.</source>
        <translation>%1 solo puede indicarse una vez.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 no admite ningún valor.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two of the values an option takes: &quot;A4 or Letter&quot;.</extracomment>
        <translation> o </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the values an option takes, but for the last two.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;.</source>
        <extracomment>%1 is the option (--page-size), %2 the values it takes (&quot;A4 or Letter&quot;), %3 the value given.</extracomment>
        <translation>%1 admite %2, no «%3».</translation>
    </message>
    <message>
        <source>Copyright (C) %1
License: MIT &lt;https://opensource.org/licenses/MIT&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <extracomment>%1 is who holds the copyright; the license&apos;s name and address stay.</extracomment>
        <translation>Copyright (C) %1
Licencia: MIT &lt;https://opensource.org/licenses/MIT&gt;
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.</translation>
    </message>
    <message>
        <source>Only one puzzle file can be given.</source>
        <translation>Solo puede indicarse un archivo de sopa de letras.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 y %2 no pueden usarse a la vez.</translation>
    </message>
    <message>
        <source>%1 works only with --pdf, --png or --svg.</source>
        <translation>%1 solo funciona con --pdf, --png o --svg.</translation>
    </message>
    <message>
        <source>%1 needs the name of the file to write.</source>
        <translation>%1 necesita el nombre del archivo que se va a escribir.</translation>
    </message>
    <message>
        <source>%1 needs a puzzle file to take the words from.</source>
        <translation>%1 necesita un archivo de sopa de letras del que tomar las palabras.</translation>
    </message>
    <message>
        <source>--copies takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <extracomment>%1 is the most copies a run makes, %2 the value given.</extracomment>
        <translation>--copies admite un número de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>Try &apos;quorvalith --help&apos; for more information.</source>
        <translation>Pruebe «quorvalith --help» para más información.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the letters of the words&apos; language, which the grid&apos;s other letters are drawn from (in German capitals a word&apos;s ß is SS): en (A to Z), fr, de, es, it, pt, nl, sv, da (Danish and Norwegian) or fi; by default those of the user&apos;s language, as in the window (en where it is none of them).</source>
        <extracomment>The codes en, fr, de, es, it, pt, nl, sv, da and fi are what the option takes: keep them.</extracomment>
        <translation>Con --pdf, --png o --svg: las letras del idioma de las palabras, de las que se toman las demás letras de la cuadrícula (en mayúsculas alemanas, la ß de una palabra es SS): en (A a Z), fr, de, es, it, pt, nl, sv, da (danés y noruego) o fi; por defecto, las del idioma del usuario, como en la ventana (en si no es ninguno de ellos).</translation>
    </message>
    <message>
        <source>As --pdf, but each page as a picture of 300 dots per inch: &lt;OUT.png&gt;, or OUT-1.png to OUT-N.png with --copies; with --answers the keys are OUT-key.png, or OUT-1-key.png to OUT-N-key.png.</source>
        <translation>Como --pdf, pero cada página como imagen de 300 puntos por pulgada: &lt;OUT.png&gt;, u OUT-1.png a OUT-N.png con --copies; con --answers, las soluciones son OUT-key.png, u OUT-1-key.png a OUT-N-key.png.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: after the puzzles, their answer keys, in the same order; a key and its puzzle show the same code of their grid under the title.</source>
        <translation>Con --pdf, --png o --svg: tras las sopas de letras, sus soluciones, en el mismo orden; una solución y su sopa de letras muestran bajo el título el mismo código de su cuadrícula.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: each word hidden in the grid as its language writes it without accents (Ä as AE in German, É as E in French, Spanish keeping Ñ), and the grid&apos;s other letters A to Z; the page lists the words as written. Swedish, Danish, Norwegian and Finnish keep their letters: Å Ä Ö Æ Ø are letters of their own.</source>
        <translation>Con --pdf, --png o --svg: cada palabra escondida en la cuadrícula como su idioma la escribe sin acentos (Ä como AE en alemán, É como E en francés, el español conserva la Ñ), y las demás letras de la cuadrícula de la A a la Z; la página muestra las palabras tal como están escritas. El sueco, el danés, el noruego y el finés conservan sus letras: Å Ä Ö Æ Ø son letras propias.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: how the page shows the words to find: listed (the default), hints (each as its first letter and length, &quot;L _ _ _&quot;) or hidden (only how many there are); an answer key lists them all.</source>
        <extracomment>The words listed, hints and hidden are what the option takes: keep them as they are.</extracomment>
        <translation>Con --pdf, --png o --svg: cómo muestra la página las palabras que buscar: listed (en lista, la opción predeterminada), hints (cada una por su primera letra y su longitud, «L _ _ _») o hidden (solo cuántas son); un solucionario las lista todas.</translation>
    </message>
    <message>
        <source>With --pdf, --png or --svg: the grid at least &lt;N&gt; letters a side (%1 to %2), larger only where the words need it; by default as the words need.</source>
        <extracomment>%1 and %2 are the least and the most side a grid may be given (10 and 30).</extracomment>
        <translation>Con --pdf, --png o --svg: la cuadrícula de al menos &lt;N&gt; letras de lado (de %1 a %2), mayor solo donde las palabras lo necesitan; de forma predeterminada, como lo necesitan las palabras.</translation>
    </message>
    <message>
        <source>With --answers: what the answer keys show of the grid: grid (every letter, the default) or words (the placed words&apos; letters alone).</source>
        <extracomment>The words grid and words are what the option takes: keep them as they are.</extracomment>
        <translation>Con --answers: qué muestran los solucionarios de la cuadrícula: grid (todas las letras, la opción predeterminada) o words (solo las letras de las palabras colocadas).</translation>
    </message>
    <message>
        <source>--size takes a number from %1 to %2, not &quot;%3&quot;.</source>
        <extracomment>%1 and %2 are the least and the most side a grid may be given, %3 the value given.</extracomment>
        <translation>--size admite un número de %1 a %2, no «%3».</translation>
    </message>
</context>
<context>
    <name>CreatePuzzle</name>
    <message>
        <source>The word list has %1 words, but a puzzle holds at most %2.
Delete %3 of them.</source>
        <extracomment>%1 is how many words the list has, %2 the most a puzzle holds (40), %3 how many to delete.</extracomment>
        <translation>La lista tiene %1 palabras, pero una sopa de letras admite como máximo %2.
Elimine %3.</translation>
    </message>
    <message>
        <source>A word of a puzzle has at most %1 characters. Shorten or delete these words:</source>
        <translation>Cada palabra de una sopa de letras tiene como máximo %1 caracteres. Acorte o elimine estas palabras:</translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many characters it has (more than 20).</extracomment>
        <translation>%1 (%2 caracteres)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <extracomment>After the ten words a message names: how many more there are.</extracomment>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>Then press Create Puzzle again.</source>
        <translation>Después, vuelva a pulsar «Crear».</translation>
    </message>
    <message>
        <source>The words do not fit into a puzzle of %1 by %1 letters.

Pressing Create Puzzle again may place them; if not, delete some words or shorten them.</source>
        <extracomment>%1 is the side of the largest grid (30).</extracomment>
        <translation>Las palabras no caben en una sopa de letras de %1 × %1 letras.

Si vuelve a pulsar «Crear», puede que quepan; si no, elimine o acorte algunas palabras.</translation>
    </message>
    <message>
        <source>%1 (%2 letters in capitals, as ß becomes SS)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many letters it has in capitals (more than 20), where each ß became SS.</extracomment>
        <translation>%1 (%2 letras en mayúsculas, pues ß pasa a ser SS)</translation>
    </message>
    <message>
        <source>%1 (%2 letters without accents, as Ä becomes AE)</source>
        <extracomment>%1 is a word of the list in quotes, %2 how many letters it has in the grid (more than 20), where each Ä became AE, each Œ OE.</extracomment>
        <translation>%1 (%2 letras sin acentos, pues Ä pasa a ser AE)</translation>
    </message>
    <message>
        <source>The words need a larger grid than the chosen size: the puzzle is %1 by %1 letters, not %2 by %2.</source>
        <extracomment>%1 is the grid&apos;s side as made, %2 the side chosen in Puzzle Options (&quot;Grid size:&quot;).</extracomment>
        <translation>Las palabras necesitan una cuadrícula mayor que el tamaño elegido: la sopa de letras tiene %1 por %1 letras, no %2 por %2.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Quorvalith Files (*.qvl)</source>
        <translation>Archivos de Quorvalith (*.qvl)</translation>
    </message>
    <message>
        <source>All File (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Word lists (*.txt;*.csv)</source>
        <translation>Listas de palabras (*.txt;*.csv)</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Not a valid %1 File or file corrupted</source>
        <extracomment>%1 is the kind of file with its format&apos;s version, &quot;Quorvalith 2.2&quot;.</extracomment>
        <translation>No es un archivo %1 válido o el archivo está dañado</translation>
    </message>
</context>
<context>
    <name>DocumentTitle</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nueva sopa de letras</translation>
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
        <translation>Este archivo contiene al menos %1 palabras. Solo se han leído las %2 primeras; si lo guarda, solo se conservarán esas.</translation>
    </message>
    <message>
        <source>This file holds %1 words. Only the first %2 were read; saving it will keep only those.</source>
        <translation>Este archivo contiene %1 palabras. Solo se han leído las %2 primeras; si lo guarda, solo se conservarán esas.</translation>
    </message>
    <message>
        <source>Important!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>¡Importante!</translation>
    </message>
    <message>
        <source>A puzzle file cannot keep these double quotes where they stand, so they will be saved as single quotes:</source>
        <extracomment>A list of the values follows, one a line (&quot;Word 3: ...&quot;).</extracomment>
        <translation>Un archivo de sopa de letras no puede conservar estas comillas dobles donde están, así que se guardarán como comillas simples:</translation>
    </message>
    <message>
        <source>%1. Your puzzle is still open; save it in another folder with Save As.</source>
        <extracomment>%1 is why, without a full stop (&quot;The file is read-only&quot;).</extracomment>
        <translation>%1. Su sopa de letras sigue abierta; guárdela en otra carpeta con «Guardar como».</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ImageToolbar</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Puzzle</source>
        <translation>Imprimir la sopa de letras</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Show Answers</source>
        <translation>Ver soluciones</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the Puzzle</source>
        <translation>Copiar la sopa de letras</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start New Puzzle</source>
        <translation>Empezar una sopa de letras nueva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Saved Puzzle</source>
        <translation>Abrir una sopa de letras guardada</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Guardar la sopa de letras</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Eliminar palabra</translation>
    </message>
    <message>
        <source>Print Worksheets</source>
        <translation>Imprimir fichas</translation>
    </message>
    <message>
        <source>Print Worksheets...</source>
        <translation>Imprimir fichas...</translation>
    </message>
</context>
<context>
    <name>OptionSettings</name>
    <message>
        <source>%1 is &quot;%2&quot;, not one of %3</source>
        <extracomment>Why the settings give the defaults: %1 is a setting&apos;s key, %2 its value, %3 the values it takes (&quot;Puzzle/Directions is &quot;up&quot;, not one of all, forward, across-down&quot;).</extracomment>
        <translation>%1 vale «%2», que no es ninguno de estos valores: %3</translation>
    </message>
    <message>
        <source>%1: %2: the puzzle options are the defaults.</source>
        <extracomment>A line on the standard error: %1 is the settings file, %2 why it gives no options.</extracomment>
        <translation>%1: %2: las opciones de la sopa de letras son las predeterminadas.</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <translation>El archivo está dañado</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The sizes a grid may be given, as the settings name them: &quot;10 to 30&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>PrintFileName</name>
    <message>
        <source>Puzzle</source>
        <extracomment>The name of a printed or pictured puzzle&apos;s file when its title makes none.</extracomment>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>The puzzle could not be printed.</source>
        <translation>No se ha podido imprimir la sopa de letras.</translation>
    </message>
    <message>
        <source>The puzzle could not be printed to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, without a full stop (&quot;No space left on device&quot;).</extracomment>
        <translation>No se ha podido imprimir la sopa de letras en %1: %2.</translation>
    </message>
    <message>
        <source>The puzzle could not be saved as a picture to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why, without a full stop (&quot;No space left on device&quot;).</extracomment>
        <translation>No se ha podido guardar la sopa de letras como imagen en %1: %2.</translation>
    </message>
</context>
<context>
    <name>PrintJobPrompts</name>
    <message>
        <source>The puzzle was not printed: the printer %1 does not accept jobs now.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se ha impreso la sopa de letras: la impresora %1 no acepta trabajos ahora.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the printer %1 is not there any more.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se ha impreso la sopa de letras: la impresora %1 ya no existe.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the print system is not running.</source>
        <translation>No se ha impreso la sopa de letras: el sistema de impresión no está en marcha.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the print system does not answer.</source>
        <translation>No se ha impreso la sopa de letras: el sistema de impresión no responde.</translation>
    </message>
    <message>
        <source>The puzzle was not printed: the printer %1 refused it.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se ha impreso la sopa de letras: la impresora %1 la ha rechazado.</translation>
    </message>
    <message>
        <source>The print system says: %1</source>
        <extracomment>After the program&apos;s own words, on a paragraph of its own; %1 is what the print system said, in its own words.</extracomment>
        <translation>El sistema de impresión dice: %1</translation>
    </message>
    <message>
        <source>The print system does not answer, so no printer can be chosen now.

Print the puzzle to a PDF file instead?</source>
        <translation>El sistema de impresión no responde, así que ahora no se puede elegir ninguna impresora.

¿Imprimir la sopa de letras en un archivo PDF en su lugar?</translation>
    </message>
</context>
<context>
    <name>PrintedPage</name>
    <message>
        <source>Answer Key</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Answer Key %1 of %2</source>
        <extracomment>Under the title of the key of one of several puzzles: %1 is its number, %2 how many there are (&quot;Answer Key 2 of 30&quot;).</extracomment>
        <translation>Solución %1 de %2</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <extracomment>Under the title of one of several puzzles: %1 is its number, %2 how many there are (&quot;Puzzle 2 of 30&quot;).</extracomment>
        <translation>Sopa de letras %1 de %2</translation>
    </message>
    <message>
        <source>Find the words: they go across, down and diagonally, always forwards.</source>
        <translation>Busca las palabras: están en horizontal, en vertical y en diagonal, nunca al revés.</translation>
    </message>
    <message>
        <source>Find the words: they go across and down.</source>
        <translation>Busca las palabras: están en horizontal y en vertical.</translation>
    </message>
    <message>
        <source>Find the words: they go across, down and diagonally, forwards and backwards.</source>
        <translation>Busca las palabras: están en horizontal, en vertical y en diagonal, al derecho y al revés.</translation>
    </message>
    <message>
        <source>Name: ________  Date: ________</source>
        <extracomment>A line to write in on the printed page; keep the lines of underscores.</extracomment>
        <translation>Nombre: ________  Fecha: ________</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>Under the title of a puzzle printed with its answer key, before the grid&apos;s code.</extracomment>
        <translation>Sopa de letras</translation>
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
            <numerusform>Busca %n palabra: está en horizontal, en vertical o en diagonal, nunca al revés.</numerusform>
            <numerusform>Busca %n palabras: están en horizontal, en vertical y en diagonal, nunca al revés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: they go across and down.</source>
        <translation>
            <numerusform>Busca %n palabra: está en horizontal o en vertical.</numerusform>
            <numerusform>Busca %n palabras: están en horizontal y en vertical.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: they go across, down and diagonally, forwards and backwards.</source>
        <translation>
            <numerusform>Busca %n palabra: está en horizontal, en vertical o en diagonal, al derecho o al revés.</numerusform>
            <numerusform>Busca %n palabras: están en horizontal, en vertical y en diagonal, al derecho y al revés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleAccessible</name>
    <message>
        <source>Words</source>
        <extracomment>What a screen reader calls the puzzle window&apos;s list of words.</extracomment>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Letter grid, %1 by %1, row %2, column %3: %4</source>
        <extracomment>What a screen reader says of the grid: %1 is its side, %2 and %3 the row and column of the cell the keys are on, %4 its letter.</extracomment>
        <translation>Cuadrícula de letras, %1 por %1, fila %2, columna %3: %4</translation>
    </message>
    <message>
        <source>Letter grid, %1 by %1</source>
        <extracomment>What a screen reader says of the grid: %1 is its side.</extracomment>
        <translation>Cuadrícula de letras, %1 por %1</translation>
    </message>
</context>
<context>
    <name>PuzzleFonts</name>
    <message>
        <source>no font with the puzzle&apos;s letters is installed (install the package %1)</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon; %1 is the package&apos;s name.</extracomment>
        <translation>no hay instalada ninguna fuente con las letras de la sopa de letras (instale el paquete %1)</translation>
    </message>
    <message>
        <source>No font with the puzzle&apos;s letters is installed, so they show as empty boxes, on screen and on paper.

Install the package %1.</source>
        <extracomment>%1 is the package&apos;s name.</extracomment>
        <translation>No hay instalada ninguna fuente con las letras de la sopa de letras, así que se ven como cuadros vacíos, en la pantalla y en el papel.

Instale el paquete %1.</translation>
    </message>
</context>
<context>
    <name>QtPlatformServices</name>
    <message>
        <source>This folder does not exist:

%1

Choose a folder that exists.</source>
        <extracomment>%1 is the folder&apos;s name, on a line of its own.</extracomment>
        <translation>Esta carpeta no existe:

%1

Elija una carpeta que exista.</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The name belongs to something that is not a regular file</source>
        <extracomment>Why a file could not be written, without a full stop: a sentence follows it.</extracomment>
        <translation>El nombre pertenece a algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>El archivo es de solo lectura</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>The folder does not allow new files</source>
        <translation>La carpeta no admite archivos nuevos</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>TextList</name>
    <message>
        <source>%1 taken as %2: %3</source>
        <extracomment>A command-line note on an entry of a text list: %1 is the entry in quotes, %2 what was made of it, in quotes, %3 why (&quot;characters left out&quot;).</extracomment>
        <translation>%1 se toma como %2: %3</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <extracomment>A command-line note on an entry of a text list: %1 is the entry in quotes, %2 why (&quot;no letters&quot;).</extracomment>
        <translation>%1 se omite: %2</translation>
    </message>
</context>
<context>
    <name>TextListMessage</name>
    <message>
        <source>characters left out</source>
        <extracomment>Why an entry of a pasted or imported list is named in the message that follows.</extracomment>
        <translation>caracteres omitidos</translation>
    </message>
    <message>
        <source>no letters</source>
        <translation>sin letras</translation>
    </message>
    <message>
        <source>over %1 characters</source>
        <extracomment>%1 is the most characters a word has (20).</extracomment>
        <translation>más de %1 caracteres</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>ya está en la lista</translation>
    </message>
    <message>
        <source>the list is full</source>
        <translation>la lista está llena</translation>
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
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>Words added: %1 of %2.</source>
        <extracomment>%1 is how many entries of a pasted or imported list joined the list, %2 how many it had.</extracomment>
        <translation>Palabras añadidas: %1 de %2.</translation>
    </message>
    <message>
        <source>While a word is being edited, only the first entry goes into it. Entries left out: %1.</source>
        <extracomment>%1 is how many entries of a pasted or dropped list were left out.</extracomment>
        <translation>Mientras se edita una palabra, solo se usa la primera entrada. Entradas omitidas: %1.</translation>
    </message>
    <message>
        <source>%1 letters in capitals, as ß becomes SS</source>
        <extracomment>%1 is how many letters a word with ß has in German capitals (21 or more).</extracomment>
        <translation>%1 letras en mayúsculas, pues ß pasa a ser SS</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An entry of a list or a word, quoted in a message: put the language&apos;s own quotation marks round %1.</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>WindowDisplay</name>
    <message>
        <source>no display to open the window on (DISPLAY is not set); use --pdf, --png or --svg to print without one.</source>
        <translation>no hay pantalla en la que abrir la ventana (DISPLAY no está definida); use --pdf, --png o --svg para imprimir sin ella.</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>There is no such file.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is larger than 1 MiB, too large for a list of words.</source>
        <translation>Ocupa más de 1 MiB, demasiado para una lista de palabras.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes.</source>
        <translation>No es un archivo de texto: contiene bytes NUL.</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>Text Files (*.txt;*.csv)</source>
        <translation>Archivos de texto (*.txt;*.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Import Words</source>
        <extracomment>The title of the Import Words dialog.</extracomment>
        <translation>Importar palabras</translation>
    </message>
    <message>
        <source>Export Words</source>
        <extracomment>The title of the Export Words dialog.</extracomment>
        <translation>Exportar palabras</translation>
    </message>
</context>
<context>
    <name>WordsToFind</name>
    <message>
        <source>Find 1 word: found.</source>
        <extracomment>The list of a puzzle whose one word is hidden, once it is found.</extracomment>
        <translation>Busca 1 palabra: encontrada.</translation>
    </message>
    <message>
        <source>Find 1 word.</source>
        <extracomment>The list of a puzzle whose one word is hidden.</extracomment>
        <translation>Busca 1 palabra.</translation>
    </message>
    <message numerus="yes">
        <source>Find %n words.</source>
        <extracomment>The list of a puzzle whose words are hidden: %n is how many words it has (1 to 40).</extracomment>
        <translation>
            <numerusform>Busca %n palabra.</numerusform>
            <numerusform>Busca %n palabras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Find %n words: %1 found.</source>
        <extracomment>The list of a puzzle whose words are hidden: %n is how many it has (2 to 40), %1 how many are found.</extracomment>
        <translation>
            <numerusform>Busca %n palabra: %1 encontrada.</numerusform>
            <numerusform>Busca %n palabras: %1 encontradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon; %1 is why.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>holds no word to hide</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>no contiene ninguna palabra que esconder</translation>
    </message>
    <message>
        <source>no such file</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>holds no words</source>
        <translation>no contiene palabras</translation>
    </message>
</context>
<context>
    <name>Worksheets</name>
    <message>
        <source>holds at least %1 words, but a puzzle holds at most %2</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is how many words the file holds, %2 the most a puzzle holds (40).</extracomment>
        <translation>contiene al menos %1 palabras, pero una sopa de letras admite como máximo %2</translation>
    </message>
    <message>
        <source>holds %1 words, but a puzzle holds at most %2</source>
        <translation>contiene %1 palabras, pero una sopa de letras admite como máximo %2</translation>
    </message>
    <message>
        <source>word %1 is longer than %2 characters</source>
        <extracomment>A command-line failure: %1 is the word&apos;s place in the file, %2 the most characters a word has (20).</extracomment>
        <translation>la palabra %1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two failures of one file on one line.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>standard output</source>
        <extracomment>What a command-line failure names &quot;-&quot; by, before a colon.</extracomment>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is why (&quot;No space left on device&quot;).</extracomment>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the folder.</extracomment>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the words do not fit into a puzzle of %1 by %1 letters</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the side of the largest grid (30).</extracomment>
        <translation>las palabras no caben en una sopa de letras de %1 × %1 letras</translation>
    </message>
    <message>
        <source>takes one picture only: leave out --copies and --answers</source>
        <extracomment>A command-line failure, after &quot;standard output&quot; and a colon.</extracomment>
        <translation>admite una sola imagen: omita --copies y --answers</translation>
    </message>
    <message>
        <source>is the puzzle file itself</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>es el propio archivo de la sopa de letras</translation>
    </message>
    <message>
        <source>the pages could not be printed to it</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon.</extracomment>
        <translation>no se han podido imprimir las páginas en él</translation>
    </message>
    <message numerus="yes">
        <source>%n words are longer than %1 characters</source>
        <extracomment>A command-line failure: %n is how many words (2 or more), %1 the most characters a word has (20).</extracomment>
        <translation>
            <numerusform>%n palabra tiene más de %1 caracteres</numerusform>
            <numerusform>%n palabras tienen más de %1 caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>word %1 is %2 letters long in capitals (ß becomes SS); the grid holds %3</source>
        <extracomment>A command-line failure: %1 is the word&apos;s place in the file, %2 how many letters it has in capitals (21 or more), %3 the most a grid&apos;s word has (20).</extracomment>
        <translation>la palabra %1 tiene %2 letras en mayúsculas (ß se convierte en SS); la cuadrícula admite %3</translation>
    </message>
    <message numerus="yes">
        <source>%n words are longer than %1 letters in capitals (ß becomes SS)</source>
        <extracomment>A command-line failure: %n is how many words (2 or more), %1 the most letters a grid&apos;s word has (20).</extracomment>
        <translation>
            <numerusform>%n palabra tiene más de %1 letras en mayúsculas (ß se convierte en SS)</numerusform>
            <numerusform>%n palabras tienen más de %1 letras en mayúsculas (ß se convierte en SS)</numerusform>
        </translation>
    </message>
    <message>
        <source>copy %1 could not be made different from the copies before it</source>
        <extracomment>A command-line failure, after the file&apos;s name and a colon: %1 is the copy&apos;s number (2 or more).</extracomment>
        <translation>la copia %1 no pudo hacerse distinta de las copias anteriores</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvalith</source>
        <translation>Acerca de Quorvalith</translation>
    </message>
    <message>
        <source>Click to go to the Brindlock website.</source>
        <translation>Haga clic para ir al sitio web de Brindlock.</translation>
    </message>
    <message>
        <source>Creates word-search puzzles: up to 40 words per puzzle, automatic puzzle sizing from 10 X 10 to 30 X 30, automatic alphabetizing of the word list, saving and editing of word lists.</source>
        <extracomment>A label 361 by 49 pixels: three lines.</extracomment>
        <translation>Crea sopas de letras de hasta 40 palabras cada una, con tamaño automático de 10 × 10 a 30 × 30, orden alfabético automático de la lista de palabras, guardado y edición de listas de palabras.</translation>
    </message>
    <message>
        <source>Copyright © Brindlock</source>
        <extracomment>A label 134 pixels wide; Brindlock is a name.</extracomment>
        <translation>Copyright © Brindlock</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 74 pixels wide.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version; the label is 134 pixels wide.</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quorvalith - New Puzzle</source>
        <extracomment>Quorvalith is the program&apos;s name.</extracomment>
        <translation>Quorvalith - Nueva sopa de letras</translation>
    </message>
    <message>
        <source>Title:</source>
        <extracomment>Left of the title box, which starts 40 pixels to the right of where the label starts.</extracomment>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Word:</source>
        <extracomment>Left of the word box, which starts 40 pixels to the right of where the label starts.</extracomment>
        <translation>Palabra:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A button 95 pixels wide.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Create Puzzle</source>
        <extracomment>A button 95 pixels wide.</extracomment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Edit Word</source>
        <extracomment>A button 81 pixels wide.</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <extracomment>A button 81 pixels wide.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>My Word List</source>
        <extracomment>The heading over the word list, in large bold letters; it starts 286 pixels from the window&apos;s left edge and has 371 pixels to the list&apos;s right edge.</extracomment>
        <translation>Mi lista de palabras</translation>
    </message>
    <message>
        <source>Word Count:</source>
        <extracomment>In large bold letters, left of the count, which starts 120 pixels to the right of where the label starts.</extracomment>
        <translation>Número de palabras:</translation>
    </message>
    <message>
        <source>Click to go to the Brindlock website.</source>
        <translation>Haga clic para ir al sitio web de Brindlock.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Sopa de letras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Sav&amp;e As</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import Words...</source>
        <translation>&amp;Importar palabras...</translation>
    </message>
    <message>
        <source>E&amp;xport Words...</source>
        <translation>&amp;Exportar palabras...</translation>
    </message>
    <message>
        <source>&amp;New Puzzle</source>
        <translation>&amp;Nueva sopa de letras</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Quorvalith</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Word %1</source>
        <extracomment>Names a word by its place in the list, in a message about what a save changes.</extracomment>
        <translation>Palabra %1</translation>
    </message>
    <message>
        <source>The puzzle could not be saved.</source>
        <translation>No se ha podido guardar la sopa de letras.</translation>
    </message>
    <message>
        <source>The puzzle file could not be read.</source>
        <translation>No se ha podido leer el archivo de la sopa de letras.</translation>
    </message>
    <message>
        <source>This is a Quorvalith 2.1 file. For maximum performance, saving this file will update it to 2.1.1 format.</source>
        <translation>Este es un archivo de Quorvalith 2.1. Para un rendimiento óptimo, al guardarlo se actualizará al formato 2.1.1.</translation>
    </message>
    <message>
        <source>Important!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>¡Importante!</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>¡ADVERTENCIA!</translation>
    </message>
    <message>
        <source>The puzzle file could not be opened.</source>
        <translation>No se ha podido abrir el archivo de la sopa de letras.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to your Quorvalith?</source>
        <extracomment>&quot;your Quorvalith&quot;: the user&apos;s puzzle, named after the program.</extracomment>
        <translation>¿Desea guardar los cambios que ha hecho en su sopa de letras?</translation>
    </message>
    <message>
        <source>Important</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Importante</translation>
    </message>
    <message>
        <source>You must have at least one word to save the puzzle.</source>
        <translation>Necesita al menos una palabra para guardar la sopa de letras.</translation>
    </message>
    <message>
        <source>It holds no words.</source>
        <translation>No contiene palabras.</translation>
    </message>
    <message>
        <source>The word list could not be imported.</source>
        <translation>No se ha podido importar la lista de palabras.</translation>
    </message>
    <message>
        <source>There are no words to export.</source>
        <translation>No hay palabras que exportar.</translation>
    </message>
    <message>
        <source>The word list could not be exported.</source>
        <translation>No se ha podido exportar la lista de palabras.</translation>
    </message>
    <message>
        <source>%1. Export the words to another folder.</source>
        <extracomment>%1 is why, without a full stop (&quot;The file is read-only&quot;).</extracomment>
        <translation>%1. Exporte las palabras a otra carpeta.</translation>
    </message>
    <message>
        <source>Word already exists in your list! Do you want to put it into your list again?</source>
        <translation>¡La palabra ya está en su lista! ¿Desea añadirla otra vez?</translation>
    </message>
    <message>
        <source>Duplicate warning</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>Palabra repetida</translation>
    </message>
    <message>
        <source>40 word limit reached!</source>
        <translation>¡Se ha alcanzado el límite de 40 palabras!</translation>
    </message>
    <message>
        <source>Word Limit!</source>
        <extracomment>The title of a message box.</extracomment>
        <translation>¡Límite de palabras!</translation>
    </message>
    <message>
        <source>Enter (EditMode)</source>
        <extracomment>The Enter button while a listed word is edited; the button is 95 pixels wide.</extracomment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>The options hold until the program ends: they cannot be kept in %1.</source>
        <extracomment>%1 is the settings file&apos;s name.</extracomment>
        <translation>Las opciones se mantienen hasta que se cierra el programa: no se pueden guardar en %1.</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>The words could not be added.</source>
        <translation>No se pudieron añadir las palabras.</translation>
    </message>
    <message>
        <source>The text is larger than 1 MiB, too large for a list of words.</source>
        <translation>El texto supera 1 MiB, demasiado para una lista de palabras.</translation>
    </message>
    <message>
        <source>The word list could not be opened.</source>
        <translation>No se ha podido abrir la lista de palabras.</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheets were not printed: %1.</source>
        <extracomment>%1 says why, in a few words (&quot;copy 3 could not be made different from the copies before it&quot;).</extracomment>
        <translation>Las fichas no se imprimieron: %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Puzzle Options</source>
        <translation>Opciones de la sopa de letras</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>&amp;All eight directions</source>
        <translation>Las &amp;ocho direcciones</translation>
    </message>
    <message>
        <source>No &amp;backwards words</source>
        <translation>Sin palabras al re&amp;vés</translation>
    </message>
    <message>
        <source>A&amp;cross and down only</source>
        <translation>Solo hacia la &amp;derecha y hacia abajo</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Ca&amp;pital letters</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>S&amp;mall letters</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>Printed page</source>
        <translation>Página impresa</translation>
    </message>
    <message>
        <source>&amp;Large print</source>
        <translation>Letra &amp;grande</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Línea de nombre y &amp;fecha</translation>
    </message>
    <message>
        <source>&amp;Instructions line</source>
        <translation>Línea de &amp;instrucciones</translation>
    </message>
    <message>
        <source>&amp;Restore Defaults</source>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Le&amp;tters of:</source>
        <translation>&amp;Letras del idioma:</translation>
    </message>
    <message>
        <source>Letters of</source>
        <translation>Letras del idioma</translation>
    </message>
    <message>
        <source>Acc&amp;ents in the grid:</source>
        <translation>&amp;Acentos en la cuadrícula:</translation>
    </message>
    <message>
        <source>Accents in the grid</source>
        <translation>Acentos en la cuadrícula</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Left out, the list keeps them.</source>
        <translation>Quitados, la lista los conserva.</translation>
    </message>
    <message>
        <source>%1: %2 are letters of their own.</source>
        <extracomment>%1 is a language by its own name (Svenska), %2 its letters beyond A to Z (å ä ö).</extracomment>
        <translation>%1: %2 son letras propias.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Grid size:</source>
        <translation>&amp;Tamaño de la cuadrícula:</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Ne&amp;ver spell:</source>
        <translation>No &amp;escribir nunca:</translation>
    </message>
    <message>
        <source>Never spell</source>
        <translation>No escribir nunca</translation>
    </message>
    <message>
        <source>Words the grid&apos;s other letters never spell, separated by commas</source>
        <translation>Palabras que las demás letras de la cuadrícula nunca forman, separadas por comas</translation>
    </message>
    <message>
        <source>&amp;Words to find:</source>
        <translation>&amp;Palabras que buscar:</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Palabras que buscar</translation>
    </message>
    <message>
        <source>Listed</source>
        <translation>En lista</translation>
    </message>
    <message>
        <source>First letter and length</source>
        <translation>Primera letra y longitud</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ocultas</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Solucionario:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Solucionario</translation>
    </message>
    <message>
        <source>Whole grid</source>
        <translation>Cuadrícula entera</translation>
    </message>
    <message>
        <source>Words only</source>
        <translation>Solo las palabras</translation>
    </message>
</context>
<context>
    <name>frmPuzzle</name>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>What a screen reader says of a word of the list the user has found in the grid.</extracomment>
        <translation>Encontrada</translation>
    </message>
    <message>
        <source>%1 — the word found</source>
        <extracomment>The caption once every word is found: %1 is the caption, &quot;Quorvalith-&quot; and the title.</extracomment>
        <translation>%1 — palabra encontrada</translation>
    </message>
    <message numerus="yes">
        <source>%1 — all %n words found</source>
        <translation>
            <numerusform>%1 — %n palabra encontrada</numerusform>
            <numerusform>%1 — encontradas las %n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 found, %2 of %3 words</source>
        <extracomment>What a screen reader says on the grid when a word is found: %1 is the word, %2 how many words are found now, %3 how many the puzzle has (2 to 40).</extracomment>
        <translation>%1 encontrada, %2 de %3 palabras</translation>
    </message>
    <message>
        <source>%1 found, the only word</source>
        <extracomment>What a screen reader says on the grid when the word of a puzzle of one word is found: %1 is the word.</extracomment>
        <translation>%1 encontrada, la única palabra</translation>
    </message>
</context>
<context>
    <name>frmWorksheets</name>
    <message>
        <source>Print Worksheets</source>
        <translation>Imprimir fichas</translation>
    </message>
    <message>
        <source>Different &amp;puzzles of the list:</source>
        <translation>&amp;Sopas de letras distintas de la lista:</translation>
    </message>
    <message>
        <source>Different puzzles of the list</source>
        <translation>Sopas de letras distintas de la lista</translation>
    </message>
    <message>
        <source>With their answer &amp;keys after them</source>
        <translation>Seguidas de sus s&amp;oluciones</translation>
    </message>
    <message>
        <source>Print to</source>
        <translation>Imprimir en</translation>
    </message>
    <message>
        <source>A p&amp;rinter</source>
        <translation>Una &amp;impresora</translation>
    </message>
    <message>
        <source>A PDF &amp;file</source>
        <translation>Un &amp;archivo PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
