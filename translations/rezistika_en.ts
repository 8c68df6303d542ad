<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;rezistika %2&lt;/p&gt;&lt;p&gt;Цвета полос резистора, SMD-код или фото — в номинал, и обратно.&lt;/p&gt;&lt;p&gt;Лицензия MIT.&lt;/p&gt;&lt;p&gt;Справка: man rezistika (страница rezistika(1)).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;rezistika %2&lt;/p&gt;&lt;p&gt;A resistor&apos;s colour bands, SMD code or photo into its value, and back.&lt;/p&gt;&lt;p&gt;MIT licence.&lt;/p&gt;&lt;p&gt;Manual: man rezistika (the page rezistika(1)).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>полоса %1, первая цифра</source>
        <translation>band %1, first digit</translation>
    </message>
    <message>
        <source>полоса %1, вторая цифра</source>
        <translation>band %1, second digit</translation>
    </message>
    <message>
        <source>полоса %1, третья цифра</source>
        <translation>band %1, third digit</translation>
    </message>
    <message>
        <source>полоса %1</source>
        <translation>band %1</translation>
    </message>
    <message>
        <source>полоса %1, множитель</source>
        <translation>band %1, multiplier</translation>
    </message>
    <message>
        <source>полоса %1, допуск</source>
        <translation>band %1, tolerance</translation>
    </message>
    <message>
        <source>%1: не обозначает цифру</source>
        <translation>%1: stands for no digit</translation>
    </message>
    <message>
        <source>%1: цифра %2</source>
        <translation>%1: digit %2</translation>
    </message>
    <message>
        <source>%1: множитель %2</source>
        <translation>%1: multiplier %2</translation>
    </message>
    <message>
        <source>%1: не обозначает допуск</source>
        <translation>%1: stands for no tolerance</translation>
    </message>
    <message>
        <source>%1: допуск %2</source>
        <translation>%1: tolerance %2</translation>
    </message>
</context>
<context>
    <name>ApplicationTitle</name>
    <message>
        <source>Резистика</source>
        <translation>Rezistika</translation>
    </message>
    <message>
        <source>Цвет -&gt; Номинал</source>
        <translation>Colour → Nominal</translation>
    </message>
</context>
<context>
    <name>ColourGrid</name>
    <message>
        <source>Меняет цвета фона и шрифта этого цвета в сетке</source>
        <translation>Changes the background and text colours of this colour in the grid</translation>
    </message>
    <message>
        <source>Выбрать цвет фона кнопки или шрифта?</source>
        <translation>Choose the colour of the background or of the text?</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ColoursByValue</name>
    <message>
        <source>Цвета по номиналу…</source>
        <translation>Colours from value…</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Непредвиденная ошибка: %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть фото…</source>
        <translation>&amp;Open photo…</translation>
    </message>
    <message>
        <source>&amp;Вставить фото</source>
        <translation>&amp;Paste photo</translation>
    </message>
    <message>
        <source>&amp;Сохранить список…</source>
        <translation>&amp;Save list…</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Цвета по номиналу…</source>
        <translation>&amp;Colours from value…</translation>
    </message>
    <message>
        <source>SMD-ко&amp;д…</source>
        <translation>&amp;SMD code…</translation>
    </message>
    <message>
        <source>&amp;Копировать список</source>
        <translation>Co&amp;py list</translation>
    </message>
    <message>
        <source>&amp;Очистить список</source>
        <translation>C&amp;lear list</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Как читать полосы</source>
        <translation>&amp;How to read the bands</translation>
    </message>
    <message>
        <source>О &amp;программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;О Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
</context>
<context>
    <name>MimePhoto</name>
    <message>
        <source>Не удалось записать изображение из буфера обмена во временный файл %1</source>
        <translation>Could not write the picture from the clipboard to the temporary file %1</translation>
    </message>
</context>
<context>
    <name>ModelWording</name>
    <message>
        <source>Серебрянный</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Золотой</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Выберите 3, 4 или 5 полос</source>
        <translation>Choose 3, 4 or 5 bands</translation>
    </message>
    <message>
        <source>%1 несут две значащие цифры, в номинале их %2: округлите номинал до двух цифр</source>
        <translation>%1 carry two significant digits, the value has %2: round it to two digits</translation>
    </message>
    <message>
        <source>%1 несут три значащие цифры, в номинале их %2: округлите номинал до трёх цифр</source>
        <translation>%1 carry three significant digits, the value has %2: round it to three digits</translation>
    </message>
    <message>
        <source>%1 несут номиналы от 0,1 Ом до 99 ГОм: введите номинал в этих пределах</source>
        <translation>%1 carry values from 0.1 Ω to 99 GΩ: type a value within these limits</translation>
    </message>
    <message>
        <source>%1 несут номиналы от 1 Ом до 999 ГОм: введите номинал в этих пределах</source>
        <translation>%1 carry values from 1 Ω to 999 GΩ: type a value within these limits</translation>
    </message>
    <message>
        <source>%1 не несут допуска, он всегда 20%: уберите допуск %2 или введите 20%</source>
        <translation>%1 carry no tolerance, it is always 20%: remove the tolerance %2 or type 20%</translation>
    </message>
    <message>
        <source>Допуск %1 не обозначается цветом: введите %2</source>
        <translation>The tolerance %1 has no colour: type %2</translation>
    </message>
    <message>
        <source>Код пуст: введите три или четыре знака с резистора, например 472, 4R7 или 01C</source>
        <translation>The code is empty: type the three or four characters on the resistor, for example 472, 4R7 or 01C</translation>
    </message>
    <message>
        <source>Знака «%1» в SMD-коде не бывает: в нём только цифры и буквы</source>
        <translation>An SMD code has no “%1”: only digits and letters</translation>
    </message>
    <message>
        <source>В SMD-коде только цифры и латинские буквы: уберите другие знаки</source>
        <translation>An SMD code has only digits and Latin letters: remove the other characters</translation>
    </message>
    <message>
        <source>Буквы %1 нет среди множителей EIA-96: за номером стоит %2</source>
        <translation>%1 is no multiplier letter of EIA-96: the number is followed by %2</translation>
    </message>
    <message>
        <source>Номера %1 нет в EIA-96: номера от 01 до 96</source>
        <translation>EIA-96 has no number %1: its numbers go from 01 to 96</translation>
    </message>
    <message>
        <source>Буква %1 в таком коде не бывает: в трёх- и четырёхзначном коде только цифры и одна R, десятичная запятая</source>
        <translation>A code of this kind has no letter %1: a three- or four-digit code has only digits and one R, the decimal mark</translation>
    </message>
    <message>
        <source>В коде больше одной буквы R: R — десятичная запятая, она одна</source>
        <translation>The code has more than one R: R is the decimal mark, and there is one only</translation>
    </message>
    <message>
        <source>%1МОм</source>
        <translation>%1 MΩ</translation>
    </message>
    <message>
        <source>%1кОм</source>
        <translation>%1 kΩ</translation>
    </message>
    <message>
        <source>%1Ом</source>
        <translation>%1 Ω</translation>
    </message>
    <message>
        <source>??%</source>
        <translation>??%</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%n полос</source>
        <translation>
            <numerusform>%n band</numerusform>
            <numerusform>%n bands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>В коде %n знаков: SMD-код — это три или четыре знака, перемычка — от одного до четырёх нулей</source>
        <translation>
            <numerusform>The code has %n character: an SMD code has three or four, a jumper one to four zeros</numerusform>
            <numerusform>The code has %n characters: an SMD code has three or four, a jumper one to four zeros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoDialogDoubt</name>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>полоса %1 — %2</source>
        <translation>band %1 — %2</translation>
    </message>
    <message>
        <source>Не уверен: %1?</source>
        <translation>Not sure: %1?</translation>
    </message>
</context>
<context>
    <name>PhotoOpening</name>
    <message>
        <source>вставленное изображение</source>
        <translation>pasted picture</translation>
    </message>
    <message>
        <source>Открыть фото…</source>
        <translation>Open photo…</translation>
    </message>
    <message>
        <source>Вставить фото</source>
        <translation>Paste photo</translation>
    </message>
    <message>
        <source>Открыть фото</source>
        <translation>Open photo</translation>
    </message>
    <message>
        <source>Фото (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>В буфере обмена нет фото: скопируйте изображение или файл с ним</source>
        <translation>The clipboard holds no photo: copy a picture or a file with one</translation>
    </message>
</context>
<context>
    <name>PhotoReasons</name>
    <message>
        <source>Снимок слишком мал, чтобы различить резистор</source>
        <translation>The photo is too small to make out a resistor</translation>
    </message>
    <message>
        <source>На снимке нет ничего похожего на резистор</source>
        <translation>Nothing in the photo looks like a resistor</translation>
    </message>
    <message>
        <source>Полосы резистора не различить: снимок размыт, засвечен или слишком мал</source>
        <translation>The resistor&apos;s bands cannot be made out: the photo is blurred, overexposed or too small</translation>
    </message>
    <message>
        <source>На снимке нет цвета</source>
        <translation>The photo has no colour</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл изображения</source>
        <translation>it is a folder, not a picture file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл %1 МБ, больше %2 МБ</source>
        <translation>the file is %1 MB, more than %2 MB</translation>
    </message>
    <message>
        <source>это не изображение или его формат не поддерживается</source>
        <translation>it is not a picture, or its format is not supported</translation>
    </message>
    <message>
        <source>файл обрезан: в нём только часть изображения</source>
        <translation>the file is cut off: it holds only part of the picture</translation>
    </message>
    <message>
        <source>изображение %1 Мп, больше %2 Мп</source>
        <translation>the picture is %1 MP, more than %2 MP</translation>
    </message>
    <message>
        <source>изображение повреждено</source>
        <translation>the picture is damaged</translation>
    </message>
    <message>
        <source>не хватило памяти, чтобы прочитать фото</source>
        <translation>there was not enough memory to read the photo</translation>
    </message>
    <message>
        <source>чтение фото заняло слишком много времени</source>
        <translation>reading the photo took too long</translation>
    </message>
    <message>
        <source>фото не удалось прочитать</source>
        <translation>the photo could not be read</translation>
    </message>
    <message>
        <source>программа чтения фото rezistika-photo не установлена</source>
        <translation>the photo reader rezistika-photo is not installed</translation>
    </message>
    <message>
        <source>программа чтения фото %1 не запускается</source>
        <translation>the photo reader %1 does not start</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>РЕЗУЛЬТАТ</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Показать!</source>
        <translation>Show!</translation>
    </message>
    <message>
        <source>Добавлять автоматом</source>
        <translation>Add automatically</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Designator</translation>
    </message>
    <message>
        <source>Резистор</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>Резистор: %1</source>
        <translation>Resistor: %1</translation>
    </message>
    <message>
        <source>Результат: %1 %2</source>
        <translation>Result: %1 %2</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Выберите цвета полос!</source>
        <translation>Choose the band colours!</translation>
    </message>
    <message>
        <source>Результат: %1 %2 (устарел)</source>
        <translation>Result: %1 %2 (out of date)</translation>
    </message>
</context>
<context>
    <name>ReadingCheckText</name>
    <message>
        <source>Такого значения нет в ряду %1: ближайшие стандартные %2 и %3. Проверьте, верно ли прочитаны полосы.</source>
        <translation>The series %1 has no such value: the nearest standard values are %2 and %3. Check that the bands were read right.</translation>
    </message>
    <message>
        <source>Это стандартное значение ряда %1.</source>
        <translation>This is a standard value of the series %1.</translation>
    </message>
    <message>
        <source>Такого значения нет в ряду %1, но оно есть в E24: точные резисторы выпускают и в значениях E24.</source>
        <translation>The series %1 has no such value, but E24 has it: precision resistors are made in E24 values too.</translation>
    </message>
    <message>
        <source>Этого значения нет ни в одном ряду от E3 до E192.</source>
        <translation>No series from E3 to E192 has this value.</translation>
    </message>
    <message>
        <source>Ряды, в которых есть это значение: %1.</source>
        <translation>Series that have this value: %1.</translation>
    </message>
    <message>
        <source>С другого конца полосы читаются как %1 %2 — стандартное значение.</source>
        <translation>From the other end the bands read as %1 %2, a standard value.</translation>
    </message>
    <message>
        <source>С другого конца полосы читаются как %1 %2 — нестандартное значение.</source>
        <translation>From the other end the bands read as %1 %2, not a standard value.</translation>
    </message>
    <message>
        <source>Допуск неизвестен</source>
        <translation>Tolerance unknown</translation>
    </message>
    <message>
        <source>%1  ✗ нет в %2: %3, %4</source>
        <translation>%1  ✗ not in %2: %3, %4</translation>
    </message>
    <message>
        <source>%1  ✓ есть в %2</source>
        <translation>%1  ✓ in %2</translation>
    </message>
    <message>
        <source>%1  ✓ %2: есть в E24</source>
        <translation>%1  ✓ %2: in E24</translation>
    </message>
    <message>
        <source>Допуск неизвестен, поэтому пределы и ряд не определить.</source>
        <translation>The tolerance is unknown, so the limits and the series cannot be told.</translation>
    </message>
    <message>
        <source>С допуском %1 номинал %2 может быть от %3 до %4.</source>
        <translation>With a tolerance of %1 the value %2 may be anything from %3 to %4.</translation>
    </message>
    <message>
        <source>✗ нет в %1</source>
        <translation>✗ not in %1</translation>
    </message>
    <message>
        <source>%1 · наоборот: %2 %3 ✓</source>
        <translation>%1 · reversed: %2 %3 ✓</translation>
    </message>
    <message>
        <source>Оба прочтения правдоподобны. Посмотрите, какая крайняя полоса стоит дальше от остальных: это полоса допуска, читать начинают с другого конца.</source>
        <translation>Both readings are plausible. Look which end band stands farther from the others: that is the tolerance band, and reading starts from the other end.</translation>
    </message>
    <message>
        <source>⚠ Не выбрана полоса %1</source>
        <translation>⚠ Band %1 not chosen</translation>
    </message>
    <message>
        <source>⚠ Не выбраны полосы %1 и %2</source>
        <translation>⚠ Bands %1 and %2 not chosen</translation>
    </message>
    <message>
        <source>Полоса, цвет которой не выбран, читается как пустая: без цифры, множителя или допуска. Номинал посчитан без неё и может быть неверным: выберите цвет каждой полосы.</source>
        <translation>A band whose colour is not chosen reads as empty: no digit, multiplier or tolerance. The value was computed without it and may be wrong: choose the colour of every band.</translation>
    </message>
    <message>
        <source>Полосы изменены — нажмите «Показать!»</source>
        <translation>Bands changed: press “Show!”</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сопировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Текстовый файл (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>В кодировке %1 нет некоторых символов списка: %2
Сохранить список в UTF-8?</source>
        <translation>The encoding %1 lacks some characters of the list: %2
Save the list in UTF-8?</translation>
    </message>
    <message>
        <source>Сохранить в UTF-8</source>
        <translation>Save in UTF-8</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить список результатов?</source>
        <translation>Save the list of results?</translation>
    </message>
    <message>
        <source>Не удалось сохранить список в файл %2: %1</source>
        <translation>Could not save the list to the file %2: %1</translation>
    </message>
</context>
<context>
    <name>SmdCodes</name>
    <message>
        <source>SMD-код…</source>
        <translation>SMD code…</translation>
    </message>
</context>
<context>
    <name>SmdText</name>
    <message>
        <source>перемычка</source>
        <translation>jumper</translation>
    </message>
    <message>
        <source>трёхзначный код</source>
        <translation>three-digit code</translation>
    </message>
    <message>
        <source>четырёхзначный код</source>
        <translation>four-digit code</translation>
    </message>
    <message>
        <source>код EIA-96, допуск %1</source>
        <translation>EIA-96 code, tolerance %1</translation>
    </message>
    <message>
        <source>или EIA-96: %1 %2</source>
        <translation>or EIA-96: %1 %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>О Qt</source>
        <translation>About Qt</translation>
    </message>
</context>
<context>
    <name>TypedValue</name>
    <message>
        <source>1,000 — это тысяча или единица? Пишите 1000 или 1.0</source>
        <translation>1,000: a thousand or one? Type 1000 or 1.0</translation>
    </message>
</context>
<context>
    <name>ValueRefusalText</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>4,7к 5%</source>
        <translation>4,7k 5%</translation>
    </message>
    <message>
        <source>m — это милли или мега? Пишите M или М</source>
        <translation>Is m milli or mega? Write M</translation>
    </message>
    <message>
        <source>Второй десятичный знак: в номинале он один, а в коде вроде 4K7 его место занимает буква. Пишите 4,7к или 4K7</source>
        <translation>A second decimal mark: a value has one, and in a code such as 4K7 the letter takes its place. Write 4,7k or 4K7</translation>
    </message>
    <message>
        <source>Второй множитель: пишите один, например 4,7к или 4K7</source>
        <translation>A second multiplier: write one, for example 4,7k or 4K7</translation>
    </message>
    <message>
        <source>У десятичного знака нужны цифры с обеих сторон, например 0,5</source>
        <translation>A decimal mark needs digits on both sides, for example 0,5</translation>
    </message>
    <message>
        <source>Внутри кода вроде 4K7 пробелов не бывает</source>
        <translation>A code such as 4K7 has no spaces inside</translation>
    </message>
    <message>
        <source>Непонятный знак: пишите число, множитель к, М или Г, Ом и допуск, например %1</source>
        <translation>A character that cannot be read: write a number, a multiplier k, M or G, Ω and a tolerance, for example %1</translation>
    </message>
    <message>
        <source>Непонятный знак %1: пишите число, множитель к, М или Г, Ом и допуск, например %2</source>
        <translation>The character %1 cannot be read: write a number, a multiplier k, M or G, Ω and a tolerance, for example %2</translation>
    </message>
    <message>
        <source>Между номиналом и допуском нужен пробел или единица: 10к 5% или 10кОм5%</source>
        <translation>The value and the tolerance need a space or a unit between them: 10k 5% or 10kΩ5%</translation>
    </message>
    <message>
        <source>Допуск пишется числом со знаком %, например 5% или ±0,5%</source>
        <translation>A tolerance is a number with the sign %, for example 5% or ±0,5%</translation>
    </message>
    <message>
        <source>Лишнее в конце: %1. Пишите номинал и один допуск, например %2</source>
        <translation>Something extra at the end: %1. Write a value and one tolerance, for example %2</translation>
    </message>
    <message>
        <source>Номинал не может быть нулевым</source>
        <translation>The value cannot be zero</translation>
    </message>
    <message>
        <source>Слишком много значащих цифр: округлите номинал</source>
        <translation>Too many significant digits: round the value</translation>
    </message>
    <message>
        <source>Номинал не читается: введите число с множителем и допуском, например 4,7к 5%, 4K7 или R47</source>
        <translation>The value cannot be read: type a number with a multiplier and a tolerance, for example 4,7k 5%, 4K7 or R47</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Полос</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Число полос</source>
        <translation>Number of bands</translation>
    </message>
    <message>
        <source>Рабочая папка программы удалена: настройки остаются в окне, но не сохраняются. Запустите программу в существующей папке</source>
        <translation>The program&apos;s working folder was deleted: the settings stay in the window but are not saved. Start the program in a folder that exists</translation>
    </message>
</context>
<context>
    <name>WriteFailureText</name>
    <message>
        <source>на диске нет места</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>папка не существует</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>символические ссылки образуют петлю</source>
        <translation>the symbolic links form a loop</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>an input/output error</translation>
    </message>
    <message>
        <source>это символическая ссылка другого пользователя, запись по ней не ведётся</source>
        <translation>it is a symbolic link of another user, which is not written through</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>в этой папке нельзя создать новый файл, чтобы безопасно заменить прежний</source>
        <translation>no new file can be made in this folder to replace the old one safely</translation>
    </message>
    <message>
        <source>папку файла держит заблокированной другая программа; запись отменена, чтобы не затереть её изменения</source>
        <translation>another program holds the file&apos;s folder locked; the write was given up so as not to overwrite its changes</translation>
    </message>
    <message>
        <source>ни папку файла, ни сам файл нельзя заблокировать от других копий программы; запись отменена, чтобы не затереть их изменения</source>
        <translation>neither the file&apos;s folder nor the file itself can be locked against other copies of the program; the write was given up so as not to overwrite their changes</translation>
    </message>
    <message>
        <source>он больше 1 МиБ, слишком велик для файла настроек этой программы, и оставлен как есть</source>
        <translation>it is larger than 1 MiB, too large for this program&apos;s settings file, and was left as it is</translation>
    </message>
    <message>
        <source>он в кодировке UTF-16 или UTF-32, которую эта программа не правит, и оставлен как есть</source>
        <translation>it is in UTF-16 or UTF-32, which this program does not edit, and was left as it is</translation>
    </message>
    <message>
        <source>файловая система не даёт блокировок</source>
        <translation>the file system gives no locks</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>Не удалось прочитать настройки из файла %2: %1</source>
        <translation>Could not read the settings from the file %2: %1</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки в файл %2: %1</source>
        <translation>Could not save the settings to the file %2: %1</translation>
    </message>
</context>
<context>
    <name>ui::EntryDialog</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Как читать полосы</source>
        <translation>How to read the bands</translation>
    </message>
    <message>
        <source>&lt;h3&gt;С какого конца начинать&lt;/h3&gt;&lt;p&gt;Полоса допуска стоит особняком: от остальных её отделяет промежуток побольше, и часто она шире. Держите резистор так, чтобы она была справа, и читайте слева направо. Золотая и серебряная полосы первыми не бывают: если такая оказалась с краю, начинайте с другого конца. Строка проверки под номиналом подскажет, если с другого конца получается стандартный номинал; щелчок по ней прочитает его.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Which end to start from&lt;/h3&gt;&lt;p&gt;The tolerance band stands apart: a wider gap separates it from the others, and it is often broader. Hold the resistor with it on the right and read from left to right. Gold and silver never come first: if such a band is at one end, start from the other. The check line under the value tells you when the other end gives a standard value; a click on it reads that end.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Что значит каждая полоса&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;3 полосы&lt;/b&gt;: две цифры и множитель; допуск 20%.&lt;/li&gt;&lt;li&gt;&lt;b&gt;4 полосы&lt;/b&gt;: две цифры, множитель и допуск.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 полос&lt;/b&gt;: три цифры, множитель и допуск.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Множитель — сколько нулей приписать к цифрам (красный: ×100, 47 и красный — 4,7 кОм); золотой множитель делит на 10, серебряный на 100. Наведите мышь на клетку сетки — подсказка скажет, что её цвет значит в этой полосе.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What each band means&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;3 bands&lt;/b&gt;: two digits and the multiplier; tolerance 20%.&lt;/li&gt;&lt;li&gt;&lt;b&gt;4 bands&lt;/b&gt;: two digits, the multiplier and the tolerance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;5 bands&lt;/b&gt;: three digits, the multiplier and the tolerance.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The multiplier is how many zeros follow the digits (red: ×100, so 47 and red is 4.7 kΩ); a gold multiplier divides by 10, a silver one by 100. Hover over a cell of the grid: its tool tip says what its colour means in that band.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Похожие цвета на фото&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Коричневый, красный, оранжевый&lt;/b&gt;: коричневый тёмный и тусклый, почти как тень; красный — насыщенный, без желтизны; оранжевый светлее красного и отдаёт в жёлтый. &lt;b&gt;Золотой и жёлтый&lt;/b&gt;: золотой блестит, а в тени темнеет до коричнево-оливкового; жёлтый ровный и светлый при любом наклоне. Снимайте при дневном свете без вспышки, на белом или сером фоне, и сравнивайте спорную полосу с соседними на том же резисторе.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Colours alike in a photo&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Brown, red, orange&lt;/b&gt;: brown is dark and dull, almost a shadow; red is deep, with no yellow in it; orange is lighter than red and leans towards yellow. &lt;b&gt;Gold and yellow&lt;/b&gt;: gold shines, and in shade darkens to a brownish olive; yellow stays even and light at any angle. Take photos in daylight without flash, on a white or grey background, and compare a doubtful band with the others on the same resistor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Диалоги&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Открыть фото…&lt;/b&gt; (Ctrl+O), &lt;b&gt;Вставить фото&lt;/b&gt; (Ctrl+V) или файл, перетащенный на окно: программа ищет резистор на фото и предлагает прочтения; выберите одно и нажмите OK — полосы встанут в сетку. Неверно прочитанную полосу поправьте её кнопкой под фото; если резистор не найден, «Ввести вручную» вернёт вас к сетке.&lt;/li&gt;&lt;li&gt;&lt;b&gt;SMD-код…&lt;/b&gt; (Ctrl+M): введите код с чип-резистора (472, 4R7, 68C); OK вносит его номинал.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Цвета по номиналу…&lt;/b&gt; (Ctrl+L): введите номинал, например 4,7к 5%, и сетка покажет его полосы.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;The dialogs&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Open photo…&lt;/b&gt; (Ctrl+O), &lt;b&gt;Paste photo&lt;/b&gt; (Ctrl+V) or a file dropped on the window: the program looks for the resistor in the photo and offers readings; choose one and press OK, and its bands go into the grid. Correct a band read wrong with its button under the photo; where no resistor is found, “Enter by hand” takes you back to the grid.&lt;/li&gt;&lt;li&gt;&lt;b&gt;SMD code…&lt;/b&gt; (Ctrl+M): type the code printed on a chip resistor (472, 4R7, 68C); OK enters its value.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Colours from value…&lt;/b&gt; (Ctrl+L): type a value such as 4.7k 5%, and the grid shows its bands.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ui::PhotoBandButtons</name>
    <message>
        <source>Полосы</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Цвет полосы %1</source>
        <translation>Colour of band %1</translation>
    </message>
    <message>
        <source>Полоса %1: %2</source>
        <translation>Band %1: %2</translation>
    </message>
    <message>
        <source>Полоса %1: %2, под сомнением</source>
        <translation>Band %1: %2, in doubt</translation>
    </message>
</context>
<context>
    <name>ui::PhotoBodyView</name>
    <message>
        <source>Резистор крупно</source>
        <translation>The resistor enlarged</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Полосы по порядку чтения: %1</source>
        <translation>Bands in reading order: %1</translation>
    </message>
</context>
<context>
    <name>ui::PhotoDialog</name>
    <message>
        <source>Резистор по фото</source>
        <translation>Resistor from a photo</translation>
    </message>
    <message>
        <source>Чтение фото</source>
        <translation>Reading the photo</translation>
    </message>
    <message>
        <source>Предложения</source>
        <translation>Proposals</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Резистор по фото: %1</source>
        <translation>Resistor from a photo: %1</translation>
    </message>
    <message>
        <source>Читаю фото…</source>
        <translation>Reading the photo…</translation>
    </message>
    <message>
        <source>Резистор не найден.</source>
        <translation>No resistor found.</translation>
    </message>
    <message>
        <source>Резистор не найден. %1</source>
        <translation>No resistor found. %1</translation>
    </message>
    <message>
        <source>Сомнения</source>
        <translation>Doubts</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Проверка чтения</source>
        <translation>Reading check</translation>
    </message>
    <message>
        <source>Ввести вручную</source>
        <translation>Enter by hand</translation>
    </message>
    <message>
        <source>Выберите верное чтение (лучшее — первое), поправьте полосы, если нужно, и нажмите OK.</source>
        <translation>Choose the right reading (the best comes first), correct its bands if need be, and press OK.</translation>
    </message>
    <message>
        <source>Не уверен в этом чтении: проверьте полосы.</source>
        <translation>Not sure of this reading: check the bands.</translation>
    </message>
</context>
<context>
    <name>ui::PhotoReaderProcess</name>
    <message>
        <source>Не удалось запустить чтение фото: %1</source>
        <translation>Could not start reading the photo: %1</translation>
    </message>
    <message>
        <source>Чтение фото прервалось, не дав ответа</source>
        <translation>Reading the photo stopped without an answer</translation>
    </message>
    <message>
        <source>Фото не читается</source>
        <translation>The photo cannot be read</translation>
    </message>
    <message>
        <source>Фото не читается: %1</source>
        <translation>The photo cannot be read: %1</translation>
    </message>
    <message>
        <source>Чтение фото дало ответ, которого окно не понимает</source>
        <translation>Reading the photo gave an answer the window does not understand</translation>
    </message>
    <message>
        <source>ответ программы чтения фото слишком длинный</source>
        <translation>the photo reader&apos;s answer is too long</translation>
    </message>
</context>
<context>
    <name>ui::PhotoView</name>
    <message>
        <source>Фото</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Резистор обведён</source>
        <translation>Resistor outlined</translation>
    </message>
    <message>
        <source>Полосы: %1</source>
        <translation>Bands: %1</translation>
    </message>
    <message>
        <source>%1, полосы: %2</source>
        <translation>%1, bands: %2</translation>
    </message>
</context>
<context>
    <name>ui::SmdDialog</name>
    <message>
        <source>Ни 3, ни 4, ни 5 полос не несут %1: полосы несут номиналы от 0,1 Ом, а три значащие цифры — от 1 Ом</source>
        <translation>Neither 3, 4 nor 5 bands carry %1: bands carry values from 0.1 Ω, and three significant digits from 1 Ω</translation>
    </message>
    <message>
        <source>SMD-код</source>
        <translation>SMD code</translation>
    </message>
    <message>
        <source>Код на резисторе</source>
        <translation>Code on the resistor</translation>
    </message>
    <message>
        <source>например 472, 4R7, 01C</source>
        <translation>for example 472, 4R7, 01C</translation>
    </message>
    <message>
        <source>Перемычку 0 Ом обозначают одной чёрной полосой, а окно показывает 3, 4 или 5 полос</source>
        <translation>A 0 Ω jumper is marked with one black band, and the window shows 3, 4 or 5 bands</translation>
    </message>
</context>
<context>
    <name>ui::ValueDialog</name>
    <message>
        <source>Цвета по номиналу</source>
        <translation>Colours from value</translation>
    </message>
    <message>
        <source>Номинал и допуск</source>
        <translation>Value and tolerance</translation>
    </message>
    <message>
        <source>%1. Нажмите OK ещё раз, чтобы выбрать %2</source>
        <translation>%1. Press OK again to choose %2</translation>
    </message>
    <message>
        <source>например %1</source>
        <translation>for example %1</translation>
    </message>
</context>
</TS>
