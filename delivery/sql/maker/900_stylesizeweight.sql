-- Net weight per piece of a customer style and size (size = custsize and cup).
create table stylesizeweight (
  styleno  varchar(35) not null,
  custsize varchar(10) not null,
  custcup  varchar(5),
  weight   numeric(12,4)
);
create index idx_stylesizeweight on stylesizeweight (styleno, custsize);
