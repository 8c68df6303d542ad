<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>ModelWording</name>
    <message numerus="yes">
        <source>%n полос</source>
        <translation>
            <numerusform>%n полоса</numerusform>
            <numerusform>%n полосы</numerusform>
            <numerusform>%n полос</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>В коде %n знаков: SMD-код — это три или четыре знака, перемычка — от одного до четырёх нулей</source>
        <translation>
            <numerusform>В коде %n знак: SMD-код — это три или четыре знака, перемычка — от одного до четырёх нулей</numerusform>
            <numerusform>В коде %n знака: SMD-код — это три или четыре знака, перемычка — от одного до четырёх нулей</numerusform>
            <numerusform>В коде %n знаков: SMD-код — это три или четыре знака, перемычка — от одного до четырёх нулей</numerusform>
        </translation>
    </message>
</context>
</TS>
